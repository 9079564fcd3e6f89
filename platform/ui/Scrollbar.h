#pragma once

#include "platform/core/SceneEvent.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class TypeRegistry;

// A handle that covers `size` of its bar and sits at `value` (0 at the start of the
// direction, 1 at its end). Dragging the handle sets the value; pressing the bar beside the
// handle moves it one handle length towards the pointer.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // More than 1: the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    SceneEventOf<float> onValueChanged;

    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }

    void UpdateVisuals();
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

private:
    friend void RegisterUiTypes(TypeRegistry&);
    void Set(float v, bool notify);
    RectTransform* container() const;
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
    float size_ = 0.2f;
    Vector2 offset_;
};

}  // namespace engine
