/*
 * Plays a list of timed tweens and callbacks by moving a local time through them. Render cuts the
 * span between two positions into per-loop pieces, Directed flips them for yoyo, and Step moves
 * the items across each piece. renderedLoop_ and renderedLocal_ record where the items were left,
 * so a restart or rewind knows what to undo. Callbacks may add items or kill the sequence, which
 * is why killed() is tested between steps.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"

namespace engine {

bool SequenceCore::Insert(double time, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween.get() == this || tween->killed()) {
        Debug::LogError("Sequence: only a live tween other than the sequence itself can be added");
        return false;
    }
    if (tween->started() || tween->nested()) {
        Debug::LogError("Sequence: a tween that already started or belongs to a sequence cannot be added");
        return false;
    }
    if (tween->Endless()) {
        Debug::LogWarning("Sequence: an endless tween plays one loop inside a sequence");
        tween->loops = 1;
    }
    // Begin would turn the speed into a new duration later, after the timeline had already been
    // sized from the old one.
    if (tween->speedBased) {
        Debug::LogWarning("Sequence: a speed-based tween takes its speed as seconds inside a sequence");
        tween->speedBased = false;
    }
    // Written as a negation so that NaN also becomes 0.
    if (!(time >= 0.0)) time = 0.0;
    tween->MarkNested();
    items_.push_back({time, tween, {}});
    lastInsert_ = time;
    // Comes after the changes to loops and speedBased, because the total depends on them.
    Extend(time + tween->TotalWithDelay());
    return true;
}

void SequenceCore::InsertCallback(double time, std::function<void()> callback) {
    if (!callback) return;
    if (!(time >= 0.0)) time = 0.0;
    items_.push_back({time, nullptr, std::move(callback)});
    Extend(time);
}

// Only ever grows, and ignores infinity and NaN. The base class's duration is kept equal to
// length_.
void SequenceCore::Extend(double time) {
    if (std::isfinite(time)) length_ = std::max(length_, time);
    duration = static_cast<float>(length_);
}

void SequenceCore::ShiftAll(double seconds) {
    if (!(seconds > 0.0)) return;
    for (Item& it : items_) it.time += seconds;
    // Moves the mark along with its item, so a later Join still lines up.
    lastInsert_ += seconds;
    Extend(length_ + seconds);
}

void SequenceCore::ForEachTween(const std::function<void(TweenCore&)>& fn) const {
    for (const Item& it : items_)
        if (it.tween && !it.tween->killed()) fn(*it.tween);
}

void SequenceCore::OnKilled() {
    for (Item& it : items_)
        if (it.tween) it.tween->Drop();
}

double SequenceCore::Directed(int loop, double local) const {
    return loopType == LoopType::Yoyo && (loop & 1) ? length_ - local : local;
}

void SequenceCore::Step(double a, double b, bool runCallbacks) {
    const bool forward = b >= a;
    const size_t count = items_.size();  // items added by a callback wait for the next step
    for (size_t k = 0; k < count && !killed(); ++k) {
        const size_t i = forward ? k : count - 1 - k;
        if (items_[i].tween) {
            // Holding a copy keeps the tween alive during the call and avoids referring into
            // items_, which may reallocate if an item is added meanwhile.
            std::shared_ptr<TweenCore> tween = items_[i].tween;
            const double at = items_[i].time;
            if (tween->killed()) continue;
            if (!tween->LinksAlive()) {
                tween->Drop();
                continue;
            }
            const double span = tween->TotalWithDelay();
            // Maps to the tween's own clock: -1 before it starts, capped at its span. For a 1 s
            // tween at 2, a step from 1.5 to 2.5 gives -1 to 0.5, while 3.5 to 4 gives 1 to 1 and
            // is skipped.
            auto local = [&](double x) { return x < at ? -1.0 : std::min(x - at, span); };
            const double ta = local(a), tb = local(b);
            if (ta != tb) tween->NestedGoto(tb, forward);
        } else if (runCallbacks) {
            const double at = items_[i].time;
            // The side being left is excluded, so adjoining steps fire a callback once, and a yoyo
            // turning exactly on its time does not fire it twice. Entering from -1 lets one at
            // time 0 run.
            const bool passed = forward ? (a < at && at <= b) : (b <= at && at < a);
            if (passed) Call(std::function<void()>(items_[i].callback));
        }
    }
}

void SequenceCore::Render(double prev, double next) {
    if (next < prev) {  // a jump back to the start
        // Runs backwards through the items, so where two share a property the first one added has
        // the last word on its start value.
        if (renderedLoop_ >= 0) Step(renderedLocal_, -1.0, false);
        renderedLoop_ = -1;
        renderedLocal_ = -1.0;
        return;
    }
    const double d = length_;
    if (!(d > 0.0)) {  // nothing but zero-time items: they all happen once, at the start
        if (renderedLoop_ < 0) {
            renderedLoop_ = 0;
            renderedLocal_ = 0.0;
            Step(-1.0, 0.0, true);
        }
        return;
    }
    int loop = static_cast<int>(std::max(0.0, std::floor(prev / d)));
    // A position exactly at the very end would otherwise count as one loop too many.
    if (!Endless()) loop = std::min(loop, LoopCount() - 1);
    double loopStart = loop * d;
    double pos = prev;
    while (!killed()) {
        const double loopEnd = loopStart + d;
        const bool lastLoop = !Endless() && loop >= LoopCount() - 1;
        // A long frame is played loop by loop: with d = 2, going from 1.5 to 4.5 plays 1.5 to 2,
        // then 0 to 2, then 0 to 0.5, so no callback is missed.
        const double segEnd = std::min(next, loopEnd);
        // A yoyo loop after the first needs no step here, since it begins where the previous one
        // ended.
        if (loop != renderedLoop_) {
            if (renderedLoop_ < 0) {
                Step(-1.0, Directed(loop, 0.0), true);
            } else if (loopType != LoopType::Yoyo) {
                Step(renderedLocal_, -1.0, false);  // restart: back to the start values
                if (killed()) return;
                Step(-1.0, 0.0, true);
            }
            renderedLoop_ = loop;
            renderedLocal_ = Directed(loop, 0.0);
            if (killed()) return;
        }
        const double a = std::clamp(pos - loopStart, 0.0, d), b = std::clamp(segEnd - loopStart, 0.0, d);
        if (b > a) Step(Directed(loop, a), Directed(loop, b), true);
        renderedLocal_ = Directed(loop, b);
        if (segEnd >= next || lastLoop) break;
        pos = loopEnd;
        ++loop;
        loopStart = loopEnd;
    }
}

}  // namespace engine
