/*
 * Forwards find, colour and fill requests to one static, replaceable set of callables. Install
 * swaps that set, and the accessors look it up through Current() at each call, so a new set takes
 * effect at once. A hook runs only if the object is alive and the hook is filled.
 */
#include "ui/UiGraphicAccess.h"

#include <utility>

#include "platform/core/Ref.h"

namespace game {

UiGraphicAccess::Hooks& UiGraphicAccess::Current() {
    static Hooks hooks;
    return hooks;
}

UiGraphicAccess::Hooks UiGraphicAccess::Install(Hooks hooks) {
    Hooks previous = std::move(Current());
    // The set is replaced as a whole: a hook left empty here does not fall back to the previous
    // one.
    Current() = std::move(hooks);
    return previous;
}

engine::Component* UiGraphicAccess::FindGraphic(const engine::GameObject* go) {
    // IsAlive comes first because the hook takes a reference, so go must be valid before it is
    // dereferenced.
    return engine::IsAlive(go) && Current().findGraphic ? Current().findGraphic(*go) : nullptr;
}

engine::Component* UiGraphicAccess::FindImage(const engine::GameObject* go) {
    return engine::IsAlive(go) && Current().findImage ? Current().findImage(*go) : nullptr;
}

engine::Component* UiGraphicAccess::FindSpriteRenderer(const engine::GameObject* go) {
    return engine::IsAlive(go) && Current().findSpriteRenderer ? Current().findSpriteRenderer(*go) : nullptr;
}

engine::Color UiGraphicAccess::GetColor(const engine::Component* c) {
    return engine::IsAlive(c) && Current().getColor ? Current().getColor(*c) : engine::Color::white();
}

void UiGraphicAccess::SetColor(engine::Component* c, engine::Color color) {
    if (engine::IsAlive(c) && Current().setColor) Current().setColor(*c, color);
}

float UiGraphicAccess::GetFillAmount(const engine::Component* c) {
    return engine::IsAlive(c) && Current().getFillAmount ? Current().getFillAmount(*c) : 0.0f;
}

void UiGraphicAccess::SetFillAmount(engine::Component* c, float value) {
    if (engine::IsAlive(c) && Current().setFillAmount) Current().setFillAmount(*c, value);
}

}  // namespace game
