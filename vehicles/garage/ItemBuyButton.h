#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/data/VexCarData.h"
#include "shell/data/VexItemData.h"
#include "vehicles/look/IVexItemSource.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One button of a garage row: a paint, wheel or side rail of the shown car, or a car. It
// draws itself from the record's lock state; a click applies an owned choice or previews a
// locked one and offers its unlock. Everything it changes reaches the garage and the car
// models through named notifications, with this button as the sender.
class ItemBuyButton : public engine::Behaviour, public IVexItemSource {
public:
    enum class ItemType : int { wheel = 0, paint = 1, board = 2, car = 3 };

    engine::Ref<engine::Image> paintColor;  // the face: icon and tint
    engine::Ref<engine::Image> button;      // selection frame
    engine::Ref<engine::Image> carlock;     // lock overlay
    int carNum = 0;                          // car button: the car's 1-based number
    engine::Ref<engine::Text> needmoney;     // car button: the price
    std::shared_ptr<VexItemData> data;
    std::shared_ptr<VexCarData> cdata;
    ItemType type = ItemType::wheel;
    bool watchAdOption = true;  // a failed coin buy offers the advert again
    engine::Ref<engine::GameObject> newImage;

    static inline const std::string kNotEnoughCoins = "Not enough cash!\nDo you wanna buy some?";

    void Start() override;

    void LoadData(const std::shared_ptr<VexItemData>& item);
    void LoadData(const std::shared_ptr<VexCarData>& car, int shownCarNumber);
    void SetUnLock();
    void SetLock();

    void OnClick();
    void setSelect();
    void setUnSelect();

    void ShowWatchAdOptionDialog();
    void BuyYes();
    void UnlockItemSuccess();
    void GoShop();

    std::shared_ptr<VexItemData> PreviewItem() const override { return data; }

    // The car number of a show name: the digits after its three-letter prefix ("car3" -> 3);
    // nothing when they are not a positive number.
    static bool TryCarNumber(const std::string& toshow, int& number);
    // The notification that applies an owned item of this kind.
    static const char* ApplyNotification(ItemType kind);

private:
    bool Locked() const;
    void Post(const char* name);
};

}  // namespace game
