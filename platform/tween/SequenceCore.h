#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween. Items keep the order they were
// added in: moving forward they update first to last (so the last one added wins a shared
// property), moving back last to first. A callback runs when the timeline passes its time
// while playing, also on the way back of a yoyo loop; jumps (restart loops, Rewind) skip them.
// The timeline runs on linear time; Restart, Yoyo and Incremental loops all replay the items
// (Incremental as Restart, since the items own their values).
class SequenceCore final : public TweenCore {
public:
    SequenceCore() = default;

    // Places `tween` (not yet started, not in another sequence) at `time` seconds; false and
    // an error line otherwise.
    bool Insert(double time, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double time, std::function<void()> callback);
    // Grows the timeline to at least `time` seconds.
    void Extend(double time);
    // Moves everything later by `seconds` (an interval at the front).
    void ShiftAll(double seconds);

    double length() const { return length_; }
    double lastInsertTime() const { return lastInsert_; }
    // Every tween the timeline holds, for kills and queries by target or id.
    void ForEachTween(const std::function<void(TweenCore&)>& fn) const;

protected:
    void Render(double from, double to) override;
    // The items stop with the sequence.
    void OnKilled() override;

private:
    struct Item {
        double time;
        std::shared_ptr<TweenCore> tween;  // or, when empty, a callback
        std::function<void()> callback;
    };

    // Moves the items from local time `a` to `b`; -1 stands for "before the start".
    void Step(double a, double b, bool runCallbacks);
    // Local time within a loop, mapped for the direction of yoyo loops.
    double Directed(int loop, double local) const;

    std::vector<Item> items_;
    double length_ = 0.0;
    double lastInsert_ = 0.0;
    int renderedLoop_ = -1;  // -1: not entered yet
    double renderedLocal_ = -1.0;
};

}  // namespace engine
