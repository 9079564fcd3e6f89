#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

// The drawn pieces the panel tweens colour and fill: a UI graphic, a UI image and a sprite
// renderer. They are reached through these hooks so the tween code depends only on what it
// asks of them (find one on an object, read and write its colour or fill amount). Until hooks
// are installed nothing is found, so colour and fill kinds animate nothing.
class UiGraphicAccess {
public:
    struct Hooks {
        std::function<engine::Component*(const engine::GameObject&)> findGraphic;
        std::function<engine::Component*(const engine::GameObject&)> findImage;
        std::function<engine::Component*(const engine::GameObject&)> findSpriteRenderer;
        // Colour of a graphic or of a sprite renderer found above.
        std::function<engine::Color(const engine::Component&)> getColor;
        std::function<void(engine::Component&, engine::Color)> setColor;
        std::function<float(const engine::Component&)> getFillAmount;
        std::function<void(engine::Component&, float)> setFillAmount;
    };

    // Replaces the hooks; returns the previous ones so a caller can put them back.
    static Hooks Install(Hooks hooks);

    static engine::Component* FindGraphic(const engine::GameObject* go);
    static engine::Component* FindImage(const engine::GameObject* go);
    static engine::Component* FindSpriteRenderer(const engine::GameObject* go);
    // Nothing given (or no hook): white and no change.
    static engine::Color GetColor(const engine::Component* c);
    static void SetColor(engine::Component* c, engine::Color color);
    static float GetFillAmount(const engine::Component* c);
    static void SetFillAmount(engine::Component* c, float value);

private:
    static Hooks& Current();
};

}  // namespace game
