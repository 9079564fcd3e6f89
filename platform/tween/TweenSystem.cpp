/*
 * Keeps the top-level tweens in a list and steps them once a frame, each with the time delta its
 * update type selects. Tweens that died or were taken over by a sequence are removed only after
 * the pass, so callbacks can add tweens while it runs. Dead ones may therefore linger in the list,
 * and the walks and counts skip them.
 */
#include "platform/tween/TweenSystem.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"
#include "platform/runtime/Engine.h"
#include "platform/tween/SequenceCore.h"

namespace engine {

// Starting from the present real time keeps the first real delta from covering all the time before
// the system was made.
TweenSystem::TweenSystem(const TimeState& time) : time_(time), lastRealtime_(time.realtime) {}

TweenSystem& TweenSystem::Current() {
    Engine& engine = Engine::Current();
    return engine.AddSystem<TweenSystem>(engine.time());
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    tween->frameAdded = time_.frameCount;
    // Recorded for every tween, but consulted only while it has neither target nor link.
    tween->SetOwnerScene(SceneGraph::Current().activeScene());
    tweens_.push_back(std::move(tween));
}

void TweenSystem::OnAfterUpdate() {
    const double real = time_.realtime - lastRealtime_;
    lastRealtime_ = time_.realtime;
    frame_ = time_.frameCount;
    Advance(time_.deltaTime, time_.unscaledDeltaTime, real);
    // Outside the frame's pass no frame number of 0 or above matches, so a direct call to Advance
    // also steps tweens added in the current frame.
    frame_ = -1;
}

void TweenSystem::Advance(double scaledDelta, double unscaledDelta, double realDelta) {
    // The update type is used as an index here, so this order must match the enum's values.
    const double clocks[3] = {scaledDelta, unscaledDelta, realDelta};
    // Fixed before the loop, so tweens that callbacks add during the pass are not visited in it.
    const size_t count = tweens_.size();
    bool dead = false;
    for (size_t i = 0; i < count; ++i) {
        TweenCore* t = tweens_[i].get();  // stays valid: the vector only grows during the pass
        if (t->killed() || t->nested()) {
            dead = true;
            continue;
        }
        // Tested before Update so that the getter and setter aren't called on a destroyed object.
        if (!t->LinksAlive()) {
            t->Drop();
            dead = true;
            continue;
        }
        if (t->frameAdded == frame_) continue;
        try {
            t->Update(clocks[static_cast<int>(t->updateType)]);
        } catch (const std::exception& e) {
            // A setter that throws would throw every frame: report it once and stop the tween.
            Debug::LogError(std::string("Tween update failed, tween stopped: ") + e.what());
            t->Drop();
        } catch (...) {
            Debug::LogError("Tween update failed with an unknown exception, tween stopped");
            t->Drop();
        }
        // A tween killed by a later tween's callback is missed here and is found by the first test
        // of the next pass.
        dead = dead || t->killed();
    }
    if (dead) std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->nested(); });
}

namespace {

// Sequences only ever add items, so the pointers gathered here outlive the walk.
void GatherNested(TweenCore& t, std::vector<TweenCore*>& out) {
    // Goes depth first, listing a nested sequence before its own contents.
    if (auto* seq = dynamic_cast<SequenceCore*>(&t))
        seq->ForEachTween([&](TweenCore& c) {
            out.push_back(&c);
            GatherNested(c, out);
        });
}

}  // namespace

void TweenSystem::ForEachLive(const std::function<void(TweenCore&)>& fn, bool includeNested) {
    // The copied shared pointers keep the tweens alive even if `fn` causes them to leave the list.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
    std::vector<TweenCore*> inner;
    for (const auto& t : snapshot) {
        if (t->killed() || t->nested() || !t->LinksAlive()) continue;
        if (includeNested) {
            inner.clear();
            GatherNested(*t, inner);
            for (TweenCore* c : inner)
                if (!c->killed() && c->LinksAlive()) fn(*c);
        }
        // Tested again because `fn` may have killed the sequence while handling its contents,
        // which come first.
        if (!t->killed()) fn(*t);
    }
}

// A sequence counts once, without its contents, and a tween still in its delay counts as playing.
int TweenSystem::CountPlaying() const {
    int n = 0;
    for (const auto& t : tweens_)
        if (!t->killed() && !t->nested() && t->playing() && !t->complete() && t->LinksAlive()) ++n;
    return n;
}

}  // namespace engine
