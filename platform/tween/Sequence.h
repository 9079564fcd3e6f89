#pragma once

#include <functional>
#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace engine {

// A handle on a timeline of tweens and callbacks that plays as one tween (see SequenceCore).
// Build it in the same frame it is created: the tweens added must not have started yet, and
// once added they belong to the sequence (their own play settings no longer apply).
class Sequence : public Tween {
public:
    Sequence() = default;

    // A new, empty sequence on the running engine.
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the same time as the item appended or inserted last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // Seconds of one loop of the timeline.
    float Length() const;

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core);
    SequenceCore* Timeline() const;
};

}  // namespace engine
