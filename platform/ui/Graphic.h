#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Base of everything drawn on a canvas: a colour and whether the pointer can hit it. Drawing
// is headless, so the dirty marks only exist for callers that expect them.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Nothing: the default UI material.
    std::shared_ptr<Material> material;

    // The rect transform of its object (made one when it was a plain transform).
    RectTransform* rectTransform() const;
    // The nearest canvas on this object or its parents; nothing outside a canvas.
    Canvas* canvas() const;
    // The alpha it is drawn with: its colour's alpha times the canvas groups above it.
    float EffectiveAlpha() const;

    // Whether a pointer at `screenPoint` hits it: inside its rect, and inside the rect of
    // every mask above it. Activity, raycastTarget and canvas groups are the caller's part.
    virtual bool Raycast(Vector2 screenPoint) const;

    // The texture it draws (a sprite's or its own); nothing for plain colour.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
    virtual void SetNativeSize() {}
    void SetAllDirty() { SetLayoutDirty(); }
    void SetLayoutDirty();
    void SetVerticesDirty() {}
    void SetMaterialDirty() {}

    void Awake() override;
    // Graphics that report sizes take part in layout while enabled.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
