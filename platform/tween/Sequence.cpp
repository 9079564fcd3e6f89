/*
 * Chainable editing calls that work out a time and pass it to the shared SequenceCore, which holds
 * the items and the length. Each call fetches the core through Timeline() and does nothing when
 * that is null, yet still returns the handle, so a chain can go on after the sequence has ended.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Debug.h"
#include "platform/tween/Tweens.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    core->ease = Ease::Linear;
    Tweens::Start(core);
    return Sequence(std::move(core));
}

SequenceCore* Sequence::Timeline() const {
    return static_cast<SequenceCore*>(Live());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* s = Timeline()) s->Insert(s->length(), tween.shared());
    return *this;
}

// After Append(A) of 2 s and Append(B) of 1 s, a joined tween starts at 2, beside B. Intervals and
// callbacks at the end do not move that mark.
Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = Timeline()) s->Insert(s->lastInsertTime(), tween.shared());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceCore* s = Timeline()) s->Insert(time, tween.shared());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = Timeline())
        if (seconds > 0.0f) s->Extend(s->length() + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = Timeline()) s->ShiftAll(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = Timeline()) s->InsertCallback(s->length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (SequenceCore* s = Timeline()) s->InsertCallback(time, std::move(callback));
    return *this;
}

// Excludes repeats; 0 when there is no live timeline.
float Sequence::Length() const {
    SequenceCore* s = Timeline();
    return s ? static_cast<float>(s->length()) : 0.0f;
}

}  // namespace engine
