#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/windows/DetailResourceInfo.h"
#include "promotion/wire/PromotResponseBodyGameInfoAndResource.h"

namespace game::PromotSystem {

class PromotDetailFillItem;
class PromotSystemManagers;

// Raised with the view that was tapped.
using PromotClickEvent = engine::SceneEventOf<PromotDetailFillItem*>;

// Shows one promoted game wherever the promotion screens show one: its texts, rating bar,
// pictures and video slots (bound to the manager's loaders and kept in step with the downloads
// every frame), one download button and the badges of its store. Reports what it shows and
// what is tapped to the manager.
class PromotDetailFillItem : public engine::Behaviour {
public:
    using GamePtr = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    GamePtr gameInfo;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    // Ids of the bound resources, pictures first: what impressions and clicks name.
    std::vector<std::string> resource_ids;
    engine::Ref<engine::Image> rating_value;
    engine::Ref<engine::Text> gameName;
    engine::Ref<engine::Text> rating_ValueText;
    engine::Ref<engine::Text> rating_Count;
    engine::Ref<engine::Text> install;
    engine::Ref<engine::Text> price;
    Objects payforDownLoadButtons;
    Objects freeDownLoadButtons;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    Objects randomShowItems;
    PromotClickEvent onClickEvent;

    engine::RectTransform* rectTransform();

    void FillInfo(const GamePtr& game);
    void ReFillInfo() { FillInfo(gameInfo); }
    // Shows nothing: the slots let go of their loaders; texts, buttons and pictures stay.
    void ClearInfo();
    void CheckInfos();
    void UpdateResourceIds();

    // Button handlers, bound in the view's template.
    void InvokeClickEvent() { onClickEvent.Invoke(this); }
    void SendClickPromotEvent();
    void OpenPromotItem();
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
    void SendDisplayedPromotEvent(bool checkSendCondition);

    // Change an object's own state (or a component's) only where it exists and differs.
    static void SetActive(engine::GameObject* item, bool flag);
    static void SetActive(const Objects& items, bool flag);
    static void SetEnable(engine::Behaviour* item, bool flag);
    template <class T>
    static void SetEnable(const std::vector<engine::Ref<T>>& items, bool flag) {
        for (const auto& item : items) SetEnable(item.get(), flag);
    }
    template <class T>
    static void SetActive(T* component, bool flag) {
        if (component) SetActive(component->gameObject(), flag);
    }

    template <class Slot>
    static void GetInfoLoaders(const GamePtr& game, std::vector<Slot>& slots);
    template <class Slot>
    static void AddResourceIds(std::vector<std::string>& ids, const std::vector<Slot>& slots) {
        for (const Slot& slot : slots)
            if (slot.infoLoader && slot.infoLoader->resourceInfo) ids.push_back(slot.infoLoader->resourceInfo->resource_id);
    }
    template <class Slot>
    static void CheckDetailInfos(std::vector<Slot>& slots) {
        PromotSystemManagers* manager = Manager();
        for (Slot& slot : slots) slot.CheckInfo(manager);
    }

    void Update() override { CheckInfos(); }

private:
    // The running manager, or none (a view then binds nothing).
    static PromotSystemManagers* Manager();
    static engine::GameObject* GetRandomButton(const Objects& buttons);
    void SetDownLoadButtons(bool free);
    void SetPlatformType();
    void SetRandomShowItems();

    engine::Ref<engine::RectTransform> rectTransform_;
};

}  // namespace game::PromotSystem
