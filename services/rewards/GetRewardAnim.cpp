#include "services/rewards/GetRewardAnim.h"

#include "platform/core/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

void GetRewardAnim::PlayAnim() {
    if (!targetText) return;
    engine::Transform* original = targetText->transform();
    engine::GameObject* copy =
        engine::Instantiate(targetText->gameObject(), original->position(), original->rotation(), nullptr);
    if (!copy) return;
    copy->SetActive(true);
    engine::Transform* t = copy->transform();
    t->SetParent(original->parent(), true);
    t->set_localScale(engine::Vector3::one());
    engine::Ref<engine::Transform> moving(t);
    const float startY = t->localPosition().y;
    engine::Tweens::To([moving] { return moving ? moving->localPosition().y : 0.0f; },
                       [moving](float y) {
                           if (!moving) return;
                           engine::Vector3 p = moving->localPosition();
                           p.y = y;
                           moving->set_localPosition(p);
                       },
                       startY + moveOffset, animTime * 0.8f)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(copy)
        .OnComplete([self = engine::Ref<GetRewardAnim>(this), moving] {
            if (self && moving) self->Anim2(moving.get());
        });
}

void GetRewardAnim::Anim2(engine::Transform* copy) {
    engine::GameObject* go = copy->gameObject();
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    engine::Ref<engine::CanvasGroup> fading(group);
    engine::Ref<engine::GameObject> owner(go);
    engine::Tweens::To([fading] { return fading ? fading->alpha : 0.0f; },
                       [fading](float a) {
                           if (fading) fading->alpha = a;
                       },
                       0.0f, animTime * 0.2f)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(go)
        .OnComplete([owner] {
            if (owner) engine::Object::Destroy(owner.get());
        });
}

}  // namespace game
