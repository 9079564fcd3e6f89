#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "ui/UiGraphicAccess.h"

namespace game::testing {

// Stands in for a drawn UI element: a colour and a fill amount the tweens read and write.
struct FakeGraphic : engine::Behaviour {
    engine::Color color = engine::Color::white();
    float fillAmount = 1.0f;
};

// Points the graphic hooks at FakeGraphic for one test and puts the previous hooks back.
class FakeGraphicHooks {
public:
    FakeGraphicHooks() {
        UiGraphicAccess::Hooks hooks;
        auto find = [](const engine::GameObject& go) -> engine::Component* { return go.GetComponent<FakeGraphic>(); };
        hooks.findGraphic = find;
        hooks.findImage = find;
        hooks.findSpriteRenderer = find;
        hooks.getColor = [](const engine::Component& c) { return static_cast<const FakeGraphic&>(c).color; };
        hooks.setColor = [](engine::Component& c, engine::Color v) { static_cast<FakeGraphic&>(c).color = v; };
        hooks.getFillAmount = [](const engine::Component& c) { return static_cast<const FakeGraphic&>(c).fillAmount; };
        hooks.setFillAmount = [](engine::Component& c, float v) { static_cast<FakeGraphic&>(c).fillAmount = v; };
        previous_ = UiGraphicAccess::Install(std::move(hooks));
    }
    ~FakeGraphicHooks() { UiGraphicAccess::Install(std::move(previous_)); }
    FakeGraphicHooks(const FakeGraphicHooks&) = delete;
    FakeGraphicHooks& operator=(const FakeGraphicHooks&) = delete;

private:
    UiGraphicAccess::Hooks previous_;
};

}  // namespace game::testing
