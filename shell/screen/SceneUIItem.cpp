#include "shell/screen/SceneUIItem.h"

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"

namespace game {

void SceneUIItem::Start() {
    canver = engine::GameObject::Find(TargetCanvas);
    if (TargetCanvas.empty() || !canver) {
        engine::Debug::LogError("NoTargetCanvas", gameObject());
        engine::Object::Destroy(gameObject());
        return;
    }
    layer = engine::GameObject::Find("/" + TargetCanvas + "/" + TargetUILayer);
    if (!layer) {
        engine::Debug::LogError("NoTargetUILayer", gameObject());
        engine::Object::Destroy(gameObject());
        return;
    }
    if (auto* canvasRect = canver->GetComponent<engine::RectTransform>()) {
        xscale = canvasRect->rect().width / static_cast<float>(engine::Screen::width());
        yscale = canvasRect->rect().height / static_cast<float>(engine::Screen::height());
    }
    if (!rectTransfrom) rectTransfrom = gameObject()->GetComponent<engine::RectTransform>();
    if (rectTransfrom) {
        rectTransfrom->SetParent(layer->transform(), true);
        rectTransfrom->set_localScale(engine::Vector3::one());
        // A marker placed with a world object arrives turned (and at its depth) like that
        // object; on the screen it lies flat, or a turned level would show it edge-on.
        rectTransfrom->set_localRotation(engine::Quaternion::identity());
        rectTransfrom->set_localPosition(engine::Vector3::zero());
    }
}

void SceneUIItem::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!target || !rectTransfrom || !camera) return;
    pointSave = camera->WorldToScreenPoint(target->position());
    rectTransfrom->set_anchoredPosition({xscale * pointSave.x, yscale * pointSave.y});
    // A point behind the camera projects mirrored onto the screen: no marker for it.
    rectTransfrom->set_localScale(pointSave.z < 0.0f ? engine::Vector3::zero() : engine::Vector3::one());
}

}  // namespace game
