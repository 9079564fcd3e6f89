/*
 * Draws a garage button from its item or car record and turns clicks into named notifications.
 * LoadData stores the record and picks SetLock or SetUnLock; OnClick moves the selection frame,
 * then either applies an owned record or opens the matching unlock tween. Buying goes through
 * BuyYes, which takes the coins, and UnlockItemSuccess, which marks the record owned, redraws the
 * button and applies the item. Car buttons use `cdata` and the other kinds use `data`, so `type`
 * has to fit the overload of LoadData that was called.
 */
#include "vehicles/garage/ItemBuyButton.h"

#include <charconv>

#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/WatchAdToUnlockItem.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/menus/PanelToggle.h"
#include "ui/named/UITween.h"

namespace game {

namespace {

std::shared_ptr<engine::Sprite> Icon(const std::string& name) {
    auto asset = engine::ResourceCache::Current().LoadShared("Icon/" + name, typeid(engine::Sprite));
    // The cast gives null when the asset is absent or is not a sprite, and callers then assign
    // that null to the face.
    return std::dynamic_pointer_cast<engine::Sprite>(asset);
}

void ShowObject(engine::Ref<engine::Image>& image, bool show) {
    if (image) image->gameObject()->SetActive(show);
}

}  // namespace

bool ItemBuyButton::TryCarNumber(const std::string& toshow, int& number) {
    // The three prefix characters are skipped without being compared. "car12" gives 12, while
    // "car" is too short, "car3x" leaves a character unread, "car0" is not positive and an
    // overflowing number sets `error`. On each failure `number` keeps its old value.
    if (toshow.size() <= 3) return false;
    const char* first = toshow.data() + 3;
    const char* last = toshow.data() + toshow.size();
    int value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value <= 0) return false;
    number = value;
    return true;
}

const char* ItemBuyButton::ApplyNotification(ItemType kind) {
    switch (kind) {
        case ItemType::paint: return "ChangeColor";
        case ItemType::wheel: return "ChangeWheel";
        case ItemType::board: return "ChangeBoard";
        case ItemType::car: return "ChangeCar";
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    return "ChangeCar";
}

void ItemBuyButton::Start() {
    // The frame is hidden until a selection arrives, so a fresh row starts with no choice marked.
    if (button) button->set_enabled(false);
    auto& center = engine::NotificationCenter::Default();
    center.AddObserver(this, "setSelect");
    center.AddObserver(this, "setUnSelect");
}

void ItemBuyButton::LoadData(const std::shared_ptr<VexItemData>& item) {
    data = item;
    if (Locked()) SetLock();
    else SetUnLock();
}

void ItemBuyButton::LoadData(const std::shared_ptr<VexCarData>& car, int shownCarNumber) {
    cdata = car;
    // Leaves before any drawing, so the button keeps the look it had.
    if (!cdata) {
        engine::Debug::LogError("ItemBuyButton: a car button was given no car", this);
        return;
    }
    // A name without a number costs the button only its initial selection: the error is logged,
    // `carNum` stays as it was, and the lock state below is still drawn.
    if (!TryCarNumber(cdata->toshow(), carNum))
        engine::Debug::LogError("ItemBuyButton: the car name \"" + cdata->toshow() + "\" ends in no car number", this);
    else if (carNum == shownCarNumber) {
        Post("setUnSelect");
        // The delay lets the broadcast clear the old frames first. Selecting at once could have
        // this button's own frame cleared again by that same broadcast.
        Invoke("setSelect", 0.05f);
    }
    if (Locked()) SetLock();
    else SetUnLock();
}

bool ItemBuyButton::Locked() const {
    // A missing record counts as locked, so an empty button shows the lock overlay instead of
    // passing for an owned one.
    if (type == ItemType::car) return !cdata || !cdata->isunlcok();
    return !data || !data->isunlcok();
}

void ItemBuyButton::SetUnLock() {
    ShowObject(carlock, false);
    if (!paintColor) return;
    switch (type) {
        case ItemType::car:
            if (cdata) paintColor->sprite = Icon(cdata->toshow());
            paintColor->color = engine::Color::white();
            if (newImage) newImage->SetActive(false);
            break;
        case ItemType::paint:
            if (data) paintColor->color = data->paintcolor();
            break;
        case ItemType::wheel:
            if (data) paintColor->sprite = Icon(data->icon());
            paintColor->color = engine::Color::white();
            break;
        case ItemType::board:
            paintColor->sprite = Icon("Installed");
            paintColor->color = engine::Color::white();
            break;
    }
}

// Only a car is greyed and priced here. A locked paint still shows its true colour and a locked
// wheel its own icon, so the player can see what is on offer, and a side rail keeps its present
// face under the overlay.
void ItemBuyButton::SetLock() {
    ShowObject(carlock, true);
    switch (type) {
        case ItemType::car:
            if (!cdata) break;
            if (paintColor) {
                paintColor->sprite = Icon(cdata->toshow());
                paintColor->color = engine::Color::grey();
            }
            // The newest car keeps its badge until it is bought.
            if (newImage) newImage->SetActive(cdata->Key == "car7");
            if (needmoney) needmoney->text = std::to_string(cdata->money());
            break;
        case ItemType::paint:
            if (paintColor && data) paintColor->color = data->paintcolor();
            break;
        case ItemType::wheel:
            if (paintColor && data) paintColor->sprite = Icon(data->icon());
            break;
        case ItemType::board:
            break;
    }
}

void ItemBuyButton::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1.0f);
    Post("setUnSelect");
    Invoke("setSelect", 0.05f);
    if (type == ItemType::car) {
        if (!cdata) {
            engine::Debug::LogError("ItemBuyButton: a car button without a car was clicked", this);
            return;
        }
        if (cdata->isunlcok()) {
            Post("ChangeCar");
            UITween::HideTween("CarLock");
        } else {
            UITween::ShowTween("CarLock");
            // Sent for a locked car too, so the same notification serves both previewing and
            // choosing; the "CarLock" tween is what differs.
            Post("ChangeCar");
        }
        return;
    }
    if (!data) {
        engine::Debug::LogError("ItemBuyButton: an item button without an item was clicked", this);
        return;
    }
    if (!data->isunlcok()) {
        UITween::ShowTween("UnLockItem");
        // Only paints and wheels have a preview notification; a locked side rail goes straight to
        // the offer.
        if (type == ItemType::paint) Post("FreshLockedPaintItem");
        else if (type == ItemType::wheel) Post("FreshLockedWheelItem");
        // UnLockItem observes this one and reads `data` from the sender, so the record has to be
        // checked for null before this point, as it is above.
        Post("ReceiveData");
    } else {
        UITween::HideTween("UnLockItem");
        Post(ApplyNotification(type));
    }
}

void ItemBuyButton::setSelect() {
    if (button) button->set_enabled(true);
}

void ItemBuyButton::setUnSelect() {
    if (button) button->set_enabled(false);
}

void ItemBuyButton::ShowWatchAdOptionDialog() {
    const char* question = nullptr;
    switch (type) {
        case ItemType::paint: question = "Do you wanna unlock this paint?"; break;
        case ItemType::wheel: question = "Do you wanna unlock this tyre?"; break;
        case ItemType::board: question = "Do you wanna unlock this side rails?"; break;
        case ItemType::car: return;  // cars unlock through the garage's own panel
    }
    if (!data) {
        engine::Debug::LogError("ItemBuyButton: no item to offer", this);
        return;
    }
    // The last two texts match the method names BuyYes and UnlockItemSuccess, so renaming either
    // method means changing its text here.
    WatchAdToUnlockItem::AddInfo(gameObject(), question, std::to_string(data->money()), "BuyYes", "UnlockItemSuccess");
}

void ItemBuyButton::BuyYes() {
    if (!data) {
        engine::Debug::LogError("ItemBuyButton: BuyYes without an item", this);
        return;
    }
    auto user = Main::Sington()->GetUserData();
    if (user->money() >= data->money()) {
        // The price is widened to 64 bits before it is negated, so the negation cannot overflow.
        // With 500 coins and a price of 300 the change is -300 and 200 remain; a balance equal to
        // the price is enough.
        user->set_money(CoinMath::Add(user->money(), -int64_t{data->money()}));
        UnlockItemSuccess();
        return;
    }
    if (watchAdOption) ShowWatchAdOptionDialog();
    InfoWindowsCtrl::AddInfo(gameObject(), kNotEnoughCoins, "GoShop", false, "");
}

void ItemBuyButton::UnlockItemSuccess() {
    if (!data) {
        engine::Debug::LogError("ItemBuyButton: UnlockItemSuccess without an item", this);
        return;
    }
    // Ownership is recorded before the apply notification goes out, so an observer that checks the
    // record finds it already owned.
    data->set_isunlcok(true);
    SetUnLock();
    if (type != ItemType::car) Post(ApplyNotification(type));
    engine::AudioManager::PlaySound("Buy", 1.0f);
}

void ItemBuyButton::GoShop() { TogglePanel(Tessaly::Widget::WidgetName::ShopPanle); }

void ItemBuyButton::Post(const char* name) { engine::NotificationCenter::Default().PostNotification(this, name); }

}  // namespace game
