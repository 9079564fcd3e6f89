#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/IWidget.h"
#include "ui/UITween.h"
#include "ui/WidgetEvent.h"
#include "ui/WidgetName.h"

namespace game::Tessaly::Widget {

// Base of every panel: a component on the panel's root object that shows and hides it with
// its own tween and a list of further tweens. The manager sets id, pool and dialog flags when
// it creates the panel.
class Widget : public engine::Behaviour, public IWidget {
public:
    WidgetName m_id = WidgetName::TopBar;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    engine::Ref<UITween> m_tween;
    std::vector<engine::Ref<UITween>> uiTweenList;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    WidgetEvent OnShow;
    WidgetEvent OnHide;
    bool isHiding = false;

    WidgetName Id() const final { return m_id; }
    void set_Id(WidgetName value) final { m_id = value; }
    bool IsActive() const final { return m_isActive; }
    void set_IsActive(bool value) final { m_isActive = value; }
    bool IsPoolOnLoad() const final { return m_isPool; }
    void set_IsPoolOnLoad(bool value) final { m_isPool = value; }
    bool IsDialogWidget() const { return m_isDialog; }

    // The own tween: fetched from the root object while none is kept.
    UITween* UITweens();
    void set_UITweens(UITween* value) { m_tween = value; }
    // The canvas group of the root object; none (and a note asking for one) when it has none.
    engine::CanvasGroup* CanvasGroup();

    void Show(bool IsPlayTween) final;
    void Hide(bool IsPlayTween) final;
    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }

    // Creation handler; panels that override it call this first.
    void Awake() override;
    // Called right before every show of a push; panels prepare their content here.
    void Init() override {}
    void UpdateWidget() override {}
    // Destroys the panel's object at the end of the frame; overrides call this last.
    void DestroyWidget() override;

    // The own tween's hide has started and will end (not endless), so its completion can
    // close the panel.
    static bool HideWillComplete(const UITween& own);
};

}  // namespace game::Tessaly::Widget
