#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/PropertyTween.h"

namespace engine {

// Starting tweens and acting on all of them at once, on the running engine.
//
// Any value with +, - and * float tweens through a getter and a setter. Property helpers of
// other libraries are one line each on top of the member form, for example
//   Tweens::To(rect, &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition, end, d);
//   Tweens::To(group, &CanvasGroup::alpha, &CanvasGroup::set_alpha, 0.0f, d);
// and an axis of a vector property with the lambda form, writing only that axis back.
class Tweens {
public:
    // Tweens what `getter` returns towards `end` over `duration` seconds, writing through
    // `setter` every frame. Set a target or a link so the tween dies with the object it touches.
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        return Start(std::make_shared<PropertyTween<T>>(std::function<T()>(std::move(getter)),
                                                  std::function<void(T)>(std::move(setter)), std::move(end), duration));
    }

    // Tweens a property of `target` given by its getter and setter; the target is set, so the
    // tween dies with it. Nothing (and an error line) for no target.
    template <class O, class T>
    static Tween To(O* target, T (O::*getter)() const, void (O::*setter)(T), std::type_identity_t<T> end,
                    float duration) {
        if (!IsAlive(target)) {
            Debug::LogError("Tween of a property needs a live target");
            return Tween();
        }
        Tween t = To([target, getter] { return (target->*getter)(); },
                     [target, setter](T v) { (target->*setter)(v); }, std::move(end), duration);
        t.SetTarget(target);
        return t;
    }

    // Calls `callback` once after `delay` seconds (unscaled ones when `ignoreTimeScale`).
    // Give it a link (SetLink) to its owner so it is dropped when the owner goes.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Hands a new tween to the running engine's tween system.
    static Tween Start(std::shared_ptr<TweenCore> core);

    // By target or by id; with `complete` each jumps to its end first. The count affected.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    // A live tween on that target or with that id that has not completed.
    static bool IsTweening(const Object* target);
    static bool IsTweening(int id);
    static bool IsTweening(std::string_view id);
    static int Complete(const Object* target);
    static int Complete(int id);
    static int Complete(std::string_view id);
    static void PauseAll();
    static void PlayAll();
    // Top-level tweens that are running (not paused, not complete).
    static int TotalPlayingTweens();
};

}  // namespace engine
