#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/PageSelect.h"

namespace game {

// The drag pager of the level select: the content follows the finger, and once let go it
// glides to a whole page: the one under the drag, or the next one on a quick flick.
class SelectType1 : public PageSelect,
                    public engine::IPointerDownHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler,
                    public engine::IPointerUpHandler {
public:
    engine::Ref<engine::RectTransform> rectTransfrom;
    bool moveX = true;
    bool moveY = false;
    bool fixLimit = false;
    float pageDistance = 1280.0f;
    float moveScale = 3.0f;
    float moveSpeed = 5.0f;
    float movePageByDragSpeed = 50.0f;
    float screenScale = 1.0f;
    engine::Vector2 oldAnchoredPosition;
    engine::Vector2 vec;
    int oldPage = 0;
    bool draging = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData&) override {}

    // The page kept in the setting "nowLevel", taken once: on the first frame, or earlier
    // when the level list asks, so that the list's own page is the one that stays.
    void ReadSavedPage();

private:
    int ClampPage(int page) const;
    bool savedPageRead_ = false;
};

}  // namespace game
