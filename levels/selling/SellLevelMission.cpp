/*
 * Turns the marker children of a selling level into customers and then serves them one after
 * another. Start builds the list of inactive customers in child order, destroys the markers it
 * used and switches on the customer at nowIndex. From then on ChangeNextMission moves the index
 * forward, and after the last customer it posts "DetectMoney" instead. The list and nowIndex are
 * the shared state, so both calls that read them make sense only once Start has filled the list.
 */
#include "levels/selling/SellLevelMission.h"

#include <array>
#include <string>

#include "levels/selling/SellGoodMission.h"
#include "levels/selling/SellMissionChanger.h"
#include "platform/core/Debug.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game {

engine::Ref<SellLevelMission> SellLevelMission::single;

namespace {

// Marker numbers are the level editor's order of the goods; customers want record numbers.
constexpr std::array<int, 10> kMarkerToGood = {6, 7, 1, 4, 2, 5, 8, 9, 3, 10};

}  // namespace

// Marker 1 gives good 6, marker 3 gives good 1 and marker 10 gives good 10. Numbers such as 0 or
// 11 fall back to the template's own good.
int SellLevelMission::CustomerGood(int markerGood, int templateGood) {
    if (markerGood < 1 || markerGood > static_cast<int>(kMarkerToGood.size())) return templateGood;
    return kMarkerToGood[markerGood - 1];
}

void SellLevelMission::Awake() { single = this; }

void SellLevelMission::OnDestroy() {
    // Clears the pointer only while it still names this object, so a level object that has since
    // taken it over in Awake stays registered.
    if (single.get() == this) single = nullptr;
}

void SellLevelMission::Start() {
    auto* prefab = engine::Resources::Load<engine::ObjectTemplate>("Mission");
    if (!prefab) {
        engine::Debug::LogError("Selling level " + name() + ": no customer template \"Mission\"; no customers", this);
        return;
    }
    std::vector<engine::Transform*> markers;
    // The loop walks its own copy of the child list, so it does not depend on changes to the
    // hierarchy while customers are being made.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) {
        if (!child || child->gameObject()->name() == "CarCreatPoint") continue;
        auto* changer = child->gameObject()->GetComponent<SellMissionChanger>();
        if (!changer) {
            engine::Debug::LogError("Selling level " + name() + ": " + child->gameObject()->name() +
                                        " is no customer marker; skipped",
                                    this);
            continue;
        }
        engine::GameObject* made = engine::Instantiate(prefab, child->position(),
                                                       engine::Quaternion::LookRotation(child->forward()));
        auto* customer = made ? made->GetComponent<SellGoodMission>() : nullptr;
        if (!customer) {
            engine::Debug::LogError("Selling level " + name() + ": the template \"Mission\" has no customer", this);
            if (made) engine::Object::Destroy(made);
            continue;
        }
        customer->good = CustomerGood(changer->good, customer->good);
        list.emplace_back(customer);
        // Each customer waits inactive with its good already set; Activate switches it on when its
        // turn comes.
        made->SetActive(false);
        markers.push_back(child);
    }
    // Only markers that produced a customer are destroyed, and only after the loop.
    // "CarCreatPoint" and the skipped children stay in the level.
    for (engine::Transform* marker : markers) engine::Object::Destroy(marker->gameObject());
    for (auto& customer : list) customer->transform()->SetParent(transform(), true);
    if (list.empty()) {
        engine::Debug::LogError("Selling level " + name() + " has no customers", this);
        return;
    }
    Activate(nowIndex);
}

// An index out of range or an empty reference is ignored without a log.
void SellLevelMission::Activate(int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return;
    list[index]->gameObject()->SetActive(true);
}

void SellLevelMission::ChangeNextMission() {
    ++nowIndex;
    if (nowIndex < static_cast<int>(list.size())) {
        Activate(nowIndex);
        return;
    }
    // The index steps back to the last customer, so GetNowMission still finds one after the round
    // ends. With three customers, the third call takes nowIndex from 2 to 3, resets it to 2 and
    // posts; a further call posts again.
    nowIndex = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
    engine::NotificationCenter::Default().PostNotification(this, "DetectMoney");
}

engine::GameObject* SellLevelMission::GetNowMission() {
    if (nowIndex < 0 || nowIndex >= static_cast<int>(list.size()) || !list[nowIndex]) return nullptr;
    return list[nowIndex]->gameObject();
}

}  // namespace game
