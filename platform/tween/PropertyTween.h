#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// A tween of one value of type T through a getter and a setter. The start value (and the base
// of a relative end) is read when the delay ends, so a tween queued behind another starts from
// wherever that one left the property.
template <class T>
class PropertyTween final : public TweenCore {
public:
    using Traits = TweenValue<T>;

    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), given_(std::move(end)) {
        duration = seconds;
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Begin() override {
        const T current = getter_();
        const T other = relative ? Traits::Add(current, given_) : given_;
        start_ = from ? other : current;
        end_ = from ? current : other;
        if (speedBased) {
            float distance = Traits::Distance(start_, end_);
            if (distance < 0.0f || !(duration > 0.0f)) {
                Debug::LogError("A speed-based tween needs a positive speed and a value with a distance");
                duration = 0.0f;
            } else {
                duration = distance / duration;
            }
        }
    }

    void Render(double, double to) override {
        int loop = 0;
        float fraction = 1.0f;
        LoopAt(to, loop, fraction);
        if (loopType == LoopType::Yoyo && (loop & 1)) fraction = 1.0f - fraction;
        const float eased = EaseAt(fraction);
        if (loopType == LoopType::Incremental && loop > 0) {
            const T offset = Traits::Offset(start_, end_, loop);
            setter_(Traits::Lerp(Traits::Add(start_, offset), Traits::Add(end_, offset), eased));
        } else {
            setter_(Traits::Lerp(start_, end_, eased));
        }
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    T start_{};
    T end_{};
};

}  // namespace engine
