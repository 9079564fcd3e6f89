#include "ui/Widget.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace game::Tessaly::Widget {

void Widget::Awake() {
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

void Widget::Hide(bool IsPlayTween) {
    OnHide.Invoke();
    UITween* own = UITweens();
    if (IsPlayTween) {
        if (own) {
            engine::Ref<engine::GameObject> root(gameObject());
            own->OverCallBack = [root] {
                if (root) root->SetActive(false);
            };
            own->Hide();
        }
        UITween::HideTween(uiTweenList, true);
    } else {
        if (own) own->SetHide();
        UITween::SetTweenHide(uiTweenList);
        gameObject()->SetActive(false);
    }
    m_isActive = false;
}

void Widget::DestroyWidget() { engine::Object::Destroy(gameObject()); }

}  // namespace game::Tessaly::Widget
