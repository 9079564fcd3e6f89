/*
 * Shows and hides one panel by driving its own tween and the tweens in uiTweenList, and keeps the
 * active flag in step. Show activates the object before starting tweens; an animated Hide leaves
 * deactivation to the own tween's completion callback. HideWillComplete tells whether that
 * callback can be relied on.
 */
#include "ui/Widget.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace game::Tessaly::Widget {

void Widget::Awake() {
    // Without a tween on the root object, a tween already assigned to m_tween is kept.
    if (UITween* own = gameObject()->GetComponent<UITween>()) m_tween = own;
}

UITween* Widget::UITweens() {
    if (!m_tween) m_tween = gameObject()->GetComponent<UITween>();
    return m_tween.get();
}

engine::CanvasGroup* Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!m_canvasGroup)
        engine::Debug::Log("<color=red>Add a CanvasGroup to the panel object:</color> " + gameObject()->name(),
                           gameObject());
    return m_canvasGroup.get();
}

void Widget::Show(bool IsPlayTween) {
    // Listeners run before activation, so they may find the object still inactive.
    OnShow.Invoke();
    gameObject()->SetActive(true);
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) own->Show();
        UITween::ShowTween(uiTweenList, true);
    } else {
        if (own) own->SetTarget();
        UITween::SetTweenTarget(uiTweenList);
    }
    m_isActive = true;
    if (engine::CanvasGroup* group = CanvasGroup()) group->interactable = true;
}

bool Widget::HideWillComplete(const UITween& own) {
    // A negative loop count means endless: 1 passes, -1 does not.
    const engine::Tween& hide = own.waitForDestroyTweener;
    return own.isHide && hide.IsActive() && hide.Loops() >= 0;
}

void Widget::Hide(bool IsPlayTween) {
    OnHide.Invoke();
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) {
            // The callback may run after the panel is destroyed, so it holds a Ref and tests it.
            engine::Ref<engine::GameObject> root(gameObject());
            own->OverCallBack = [root] {
                if (root) root->SetActive(false);
            };
            own->Hide();
            // A hide that cannot start (its kind lacks its piece) or loops for ever would
            // leave the panel visible and tappable off the stack: it closes at once instead.
            if (!HideWillComplete(*own)) {
                own->OverCallBack = nullptr;
                gameObject()->SetActive(false);
            }
        }
        UITween::HideTween(uiTweenList, true);
    } else {
        if (own) own->SetHide();
        UITween::SetTweenHide(uiTweenList);
        gameObject()->SetActive(false);
    }
    // Cleared as soon as the hide starts, while the object may stay active until its tween ends.
    m_isActive = false;
}

void Widget::DestroyWidget() { engine::Object::Destroy(gameObject()); }

}  // namespace game::Tessaly::Widget
