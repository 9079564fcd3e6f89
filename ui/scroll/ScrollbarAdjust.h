#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine

namespace game {

// Lets the player jump anywhere in a long list by touching its bar: the bar's own handle is
// hidden behind a clone this component places itself, a transparent wider touch area makes a
// thin bar easy to hit, and while a finger is down the clone follows it and sets the value.
class ScrollbarAdjust : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollBarRect;
    engine::Ref<engine::RectTransform> handle;
    engine::Ref<engine::RectTransform> targetCloneHandle;
    engine::Vector2 targetAnchorPosition;
    engine::Ref<engine::RectTransform> expandArea;
    float expandScrollBarAreaValue = 1.0f;
    bool drag = false;

    void Start() override { CloneHandle(); }
    void Update() override;
    void Reset();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override { MoveTo(eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) override { MoveTo(eventData); }

    float OffsetPercent() const;
    float OffsetValue(float offset, float length) const;
    float MaxOffsetValue() const;
    void ClampHandle();
    void UpDateScrollRect() {}

private:
    bool Vertical() const;
    void CloneHandle();
    void SetExpandArea();
    void SetAnchor();
    void AdjustRect();
    void AdjustScrollValue();
    void MoveTo(const engine::PointerEventData& eventData);
};

}  // namespace game
