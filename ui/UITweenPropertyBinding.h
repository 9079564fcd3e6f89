#pragma once

#include <variant>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Gradient.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game {

// A value one of the UI tween components animates: a position, angle or scale (Vector3), a
// size (Vector2), a colour, or a single float (alpha, fill amount, gradient position).
using UITweenValue = std::variant<float, engine::Vector2, engine::Vector3, engine::Color>;

// Reads, writes, tweens and stops one property of a UI element. Both tween components (the
// panel framework's and the game-wide named one) go through this, so the rules for each
// property (which object a tween targets, and so which tweens a snap kills) live in one place.
class UITweenPropertyBinding {
public:
    enum class Property {
        AnchoredPosition,  // anchored 3D position of the rect
        LocalPosition,     // local position of the transform
        LocalScale,
        LocalEulerAngles,  // tweened the short way, never beyond a full turn
        SizeDelta,
        Color,             // of `graphic` (a UI graphic or a sprite renderer)
        CanvasGroupAlpha,
        FillAmount,
        GradientPosition,  // a float of the component; the colour of `graphic` follows the gradient
    };

    // The pieces the property lives on, resolved (and cached) by the component; raw pointers
    // for the duration of one call.
    struct Parts {
        engine::Transform* transform = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Component* graphic = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::Component* image = nullptr;
        float* gradientPosition = nullptr;
        const engine::Gradient* gradient = nullptr;
        // Gradient tweens carry this object's instance id, so they are killed by it.
        const engine::Object* owner = nullptr;
    };

    UITweenPropertyBinding(Property property, Parts parts) : property_(property), parts_(parts) {}

    Property property() const { return property_; }
    // The piece the property needs is there (no canvas group, image or rect: nothing to do).
    bool CanTween() const;
    // The live value; the property's zero value when it cannot be read.
    UITweenValue Get() const;
    // Writes the value when it is of the property's type and the piece is there.
    void Set(const UITweenValue& value) const;
    // A tween towards `end`; an empty handle when the piece is missing or `end` is of another
    // type. Settings (ease, loops, relative, clock) are the caller's.
    engine::Tween TweenTo(const UITweenValue& end, float duration) const;
    // Stops, without completing, every tween of the animated piece.
    void Kill() const;
    // The graphic's colour from the gradient at the current position.
    void ApplyGradientColor() const;

private:
    void SetGradientPosition(float value) const;

    Property property_;
    Parts parts_;
};

}  // namespace game
