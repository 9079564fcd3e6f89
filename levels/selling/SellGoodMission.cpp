/*
 * Runs one customer from waiting to leaving. Start picks a person, shows the wanted good and
 * stands the person on the ground; Update turns the person to the truck and moves step from 0 to 1
 * once it is parked. SetGetGood or SetNoGetGood then ends the visit by setting isOver, after which
 * the truck's exit from the trigger hides the customer. The sell button reads step and isOver to
 * tell whether this customer can be served.
 */
#include "levels/selling/SellGoodMission.h"

#include "levels/parking/EasyParkTrigger.h"
#include "levels/parking/ParkCube.h"
#include "levels/selling/SellLevelMission.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "shell/data/Main.h"
#include "shell/data/VexGoodInfoData.h"
#include "shell/data/VexLookup.h"

namespace game {
namespace {

// People stand on the road surface, which levels put on this layer.
constexpr uint32_t kGroundMask = 1u << 10;

}  // namespace

void SellGoodMission::Start() {
    goodName = "good" + std::to_string(good);
    ChoosePerson();
    // Goods count from 1 and pictures from 0, so good 1 shows flist[0]; a number outside the list
    // is reported and leaves the bubble as it is.
    if (good >= 1 && good <= static_cast<int>(flist.size()))
        ShowInBubble(flist[good - 1], false);
    else
        engine::Debug::LogError("Customer " + name() + " has no picture of " + goodName, this);
    // Must follow ChoosePerson, which sets the person that is placed here.
    DropPersonOntoGround();
    data = TryGetRecord<VexGoodInfoData>(Main::Sington()->GetGameDate(), goodName).record;
}

void SellGoodMission::ChoosePerson() {
    if (peopleList.empty()) return;
    people = peopleList[engine::Random::Range(0, static_cast<int>(peopleList.size()))];
    if (!people) return;
    people->SetActive(true);
    auto* skin = people->GetComponentInChildren<engine::SkinnedMeshRenderer>();
    if (!skin || skins.empty()) return;
    if (auto material = skin->material())
        material->SetTexture("_MainTex", skins[engine::Random::Range(0, static_cast<int>(skins.size()))]);
}

void SellGoodMission::DropPersonOntoGround() {
    if (!people) return;
    engine::Transform* t = people->transform();
    engine::RaycastHit hit;
    // The ray starts 5 units above the person, so one placed slightly below the surface still
    // finds it. With no ground hit, the person stays where the level put it.
    if (!engine::Physics::Raycast(t->position() + t->up() * 5.0f, -t->up(), hit, 1000.0f, kGroundMask)) return;
    // Turns the person's up direction onto the surface normal on top of the present rotation, so
    // it stands square to a slope and roughly keeps its facing.
    t->set_rotation(engine::Quaternion::FromToRotation(t->up(), hit.normal) * t->rotation());
    t->set_position(hit.point);
}

void SellGoodMission::ShowInBubble(const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize) {
    if (!peopleThink) return;
    peopleThink->sprite = sprite;
    if (nativeSize) peopleThink->SetNativeSize();
}

void SellGoodMission::FireTrigger(const char* trigger) {
    if (!people) return;
    if (auto* animator = people->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

void SellGoodMission::OnTriggerEnter(engine::Collider* other) {
    if (IsParkCube(other)) cartarget = other->gameObject();
}

void SellGoodMission::OnTriggerExit(engine::Collider* other) {
    // Before isOver is set, a truck that drives through or leaves again does not hide the
    // customer. The object leaving must also be the one that entered last.
    if (isOver && IsParkCube(other) && cartarget && other->gameObject() == cartarget.get())
        gameObject()->SetActive(false);
}

void SellGoodMission::Update() {
    if (step != 0 || !cartarget) return;
    if (people) {
        engine::Transform* t = people->transform();
        t->LookAt(cartarget->transform()->position());
        engine::Vector3 euler = t->localEulerAngles();
        // Keeps just the turn about the local y axis, so a truck higher or lower than the person
        // does not make it lean.
        t->set_localEulerAngles({0.0f, euler.y, 0.0f});
    }
    if (!parkTriger || !parkTriger->parkOk) return;
    parkTriger->gameObject()->SetActive(false);
    FireTrigger("Wait");
    engine::NotificationCenter::Default().PostNotification(this, "ParkComplete");
    // Ends the waiting branch above, so "ParkComplete" is posted here once, and lets an unbound
    // sell button pick this customer.
    step = 1;
}

void SellGoodMission::SetGetGood() {
    ShowInBubble(happyFaceSprite, true);
    if (geteffect) geteffect->Play();
    FireTrigger("GetGood");
    isOver = true;
    engine::AudioManager::PlaySound("Good_bye");
    engine::AudioManager::PlaySound("Buy");
}

void SellGoodMission::SetNoGetGood() {
    ShowInBubble(sadFaceSprite, true);
    FireTrigger("noGetGood");
    isOver = true;
    // An unserved customer moves the level on itself, since no "SellOK" is posted here; after a
    // sale, GoodSoldNode does that step.
    if (SellLevelMission* level = SellLevelMission::single.get()) level->ChangeNextMission();
}

}  // namespace game
