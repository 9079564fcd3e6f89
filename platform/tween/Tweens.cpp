/*
 * Starts tweens and acts on groups of them through the current tween system. A group call pairs a
 * matcher, by target or by id, with a walk over the live tweens; the kill and complete calls
 * return how many they acted on. Starting registers the shared core with the system and wraps the
 * same core in the handle the caller gets. No tween state is held here.
 */
#include "platform/tween/Tweens.h"

namespace engine {
namespace {

// A tween with no property: all it does is wait and call back.
class DelayedCallCore final : public TweenCore {
public:
    // A negative or NaN delay fails the comparison and becomes 0, so the duration is never below
    // zero.
    explicit DelayedCallCore(float delaySeconds) { duration = delaySeconds > 0.0f ? delaySeconds : 0.0f; }

protected:
    void Render(double, double) override {}
};

template <class Match>
int KillWhere(Match match, bool complete) {
    int n = 0;
    TweenSystem::Current().ForEachLive([&](TweenCore& t) {
        if (!match(t)) return;
        t.Kill(complete);
        ++n;
    });
    return n;
}

template <class Match>
bool AnyWhere(Match match) {
    bool any = false;
    // Once a match is found the short circuit skips further matching, though the walk still runs
    // to its end. A live tween that has already completed does not count.
    TweenSystem::Current().ForEachLive([&](TweenCore& t) { any = any || (match(t) && !t.complete()); });
    return any;
}

template <class Match>
int CompleteWhere(Match match) {
    int n = 0;
    TweenSystem::Current().ForEachLive(
        [&](TweenCore& t) {
            // An endless tween has no end to jump to, and one already complete must not be counted
            // again.
            if (!match(t) || t.complete() || t.Endless()) return;
            t.Complete();
            ++n;
        },
        false);
    return n;
}

auto ByTarget(const Object* target) {
    // A null target matches nothing; without this test it would match tweens that have no target
    // set.
    return [target](const TweenCore& t) { return target && t.target == target; };
}
auto ById(TweenId id) {
    // The closure owns the id, so it outlives the temporary the caller built it from.
    return [id = std::move(id)](const TweenCore& t) { return t.id.Matches(id); };
}

}  // namespace

Tween Tweens::Start(std::shared_ptr<TweenCore> core) {
    // Pass the core on before the next line moves it into the handle; after the move it is empty.
    TweenSystem::Current().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween t = Start(std::make_shared<DelayedCallCore>(delay));
    t.OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Normal);
    return t;
}

int Tweens::Kill(const Object* target, bool complete) { return KillWhere(ByTarget(target), complete); }
int Tweens::Kill(int id, bool complete) { return KillWhere(ById(TweenId(id)), complete); }
int Tweens::Kill(std::string_view id, bool complete) { return KillWhere(ById(TweenId(id)), complete); }

int Tweens::KillAll(bool complete) {
    int n = 0;
    TweenSystem::Current().ForEachLive(
        [&](TweenCore& t) {
            t.Kill(complete);
            ++n;
        },
        false);
    return n;
}

bool Tweens::IsTweening(const Object* target) { return AnyWhere(ByTarget(target)); }
bool Tweens::IsTweening(int id) { return AnyWhere(ById(TweenId(id))); }
bool Tweens::IsTweening(std::string_view id) { return AnyWhere(ById(TweenId(id))); }

int Tweens::Complete(const Object* target) { return CompleteWhere(ByTarget(target)); }
int Tweens::Complete(int id) { return CompleteWhere(ById(TweenId(id))); }
int Tweens::Complete(std::string_view id) { return CompleteWhere(ById(TweenId(id))); }

void Tweens::PauseAll() {
    TweenSystem::Current().ForEachLive([](TweenCore& t) { t.Pause(); }, false);
}

void Tweens::PlayAll() {
    TweenSystem::Current().ForEachLive([](TweenCore& t) { t.Play(); }, false);
}

int Tweens::TotalPlayingTweens() { return TweenSystem::Current().CountPlaying(); }

}  // namespace engine
