/*
 * Builds a row of buttons by cloning a template, one clone per record. Both CreatList overloads
 * clear the old row, then for each record call Add, name the clone and hand it the record to draw.
 * `list` holds the live buttons, and Clear uses it to destroy them before the next build.
 */
#include "vehicles/garage/ItemListCtrl.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ItemListCtrl::Start() {
    if (copyobj) copyobj->SetActive(false);
}

namespace {
// Each button carries its record's key as its name, so a scripted tap can name the one it means.
void NameAfter(ItemBuyButton* button, const std::shared_ptr<const IVexData>& record) {
    if (record) button->gameObject()->set_name(record->Key);
}
}  // namespace

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<VexItemData>>& items) {
    Clear();
    for (size_t i = 0; i < items.size(); ++i)
        if (ItemBuyButton* b = Add(static_cast<int>(i))) {
            NameAfter(b, items[i]);
            b->LoadData(items[i]);
        }
}

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<VexCarData>>& cars, int shownCarNumber) {
    Clear();
    for (size_t i = 0; i < cars.size(); ++i)
        if (ItemBuyButton* b = Add(static_cast<int>(i))) {
            NameAfter(b, cars[i]);
            b->LoadData(cars[i], shownCarNumber);
        }
}

void ItemListCtrl::Clear() {
    // Destroys the whole game object, not just the button component, and skips references whose
    // button is already gone.
    for (auto& b : list)
        if (b) engine::Object::Destroy(b->gameObject());
    list.clear();
}

ItemBuyButton* ItemListCtrl::Add(int index) {
    if (!copyobj || !plane) {
        engine::Debug::LogError("ItemListCtrl: the row needs a button template and a plane", this);
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(copyobj.get(), plane->transform());
    if (!go) return nullptr;
    go->transform()->set_localScale(engine::Vector3::one());
    // The template is switched off in Start and a clone copies that state, so each one must be
    // switched on here.
    go->SetActive(true);
    if (auto* rect = go->GetComponent<engine::RectTransform>())
        rect->set_anchoredPosition(engine::Vector2(startcount + addCount * static_cast<float>(index), 0.0f));
    auto* item = go->GetComponent<ItemBuyButton>();
    if (!item) {
        engine::Debug::LogError("ItemListCtrl: the button template carries no ItemBuyButton", this);
        // Without this the unusable clone would stay in the row, and as it never enters `list`,
        // Clear would not find it.
        engine::Object::Destroy(go);
        return nullptr;
    }
    list.emplace_back(item);
    return item;
}

}  // namespace game
