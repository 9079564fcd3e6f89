#pragma once

#include "platform/core/SceneEvent.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class TypeRegistry;

// A value between minValue and maxValue set by pressing or dragging along its area (the
// parent of the handle, else of the fill). The fill is stretched from the start to the value
// and the handle anchored at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SceneEventOf<float> onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers) on every read and write.
    float value() const { return ClampValue(value_); }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override { UpdateVisuals(); }

    void UpdateVisuals();

private:
    friend void RegisterUiTypes(TypeRegistry&);
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    RectTransform* clickRect() const;
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
    Vector2 offset_;
};

}  // namespace engine
