/*
 * Plays the "Garage" scene headlessly, calling the handlers its buttons would call, stepping
 * frames and then reading back objects, records and stored preferences. The fixture opens the
 * scene and keeps the Garage component, which owns the shown car's index, the car records and the
 * rows of buy buttons. Clicks on those buttons lead either straight to the garage or to an unlock
 * panel that charges the player's balance and has the rows rebuilt. Records and balance change
 * inside the call, while panels and scales need frames to settle, so a check on a scale follows a
 * run of steps. Button pointers go stale after a refresh and are fetched again.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/vehicles/VehicleWorld.h"
#include "ui/WidgetManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "services/WatchAdToUnlockItem.h"
#include "ui/menus/CloseShop.h"
#include "vehicles/garage/Garage.h"
#include "vehicles/garage/GaragePlaneControl.h"
#include "vehicles/garage/GarageUnlockCheck.h"
#include "vehicles/garage/ItemBuyButton.h"
#include "vehicles/garage/ItemListCtrl.h"
#include "vehicles/garage/UnLockItem.h"
#include "vehicles/look/PartyBus.h"
#include "platform/core/Random.h"
#include "platform/ui/EventSystem.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/steering/GarageAnimalAiContral.h"
#include "tests/support/OfflinePromotion.h"

namespace game::vehicles_test {
namespace {

using Tessaly::Widget::WidgetManager;
using Tessaly::Widget::WidgetName;

// Counts the posts of "ResetCamera" (the garage camera's cue).
class CameraCue : public engine::Behaviour {
public:
    int resets = 0;
    // Reached by name through the notification center, so the counter moves only when something
    // posts this exact string.
    void ResetCamera() { ++resets; }
};

// The shipped garage scene, loaded and started in a fresh world with an empty store.
class GarageScreen : public VehicleWorld {
protected:
    // The probe is registered together with its method before a test adds it, because the observer
    // further down is bound by the string "ResetCamera" and not by a function pointer.
    GarageScreen() { world.engine().types().Type<CameraCue>("CameraCue").Base<engine::Behaviour>().Method("ResetCamera", &CameraCue::ResetCamera); }
    // The last scene name is static and outlives this fixture's world; left set, it would carry
    // over into the next test.
    ~GarageScreen() override { ChangeScene::lastSceneName.clear(); }

    // Loads the scene, runs three frames so that it has started, and only then looks the garage
    // up. The result is null when the scene has no Garage. It also fills the member that
    // ShownModel reads, so a test calls it before that helper. Calling it again reloads the scene,
    // after which pointers from the earlier load must be looked up anew.
    Garage* Open() {
        engine::SceneManager::LoadScene("Garage");
        world.Step(3);
        garage = engine::GameObject::FindObjectOfType<Garage>();
        return garage;
    }
    // The record is shared, not copied: a balance set through it is the balance the garage spends,
    // and a purchase can be read back from it.
    static std::shared_ptr<VexUserDataData> User() { return Main::Sington()->GetUserData(); }
    // Panels here are shown and hidden by scale, 1 for open and 0 for closed. A missing object
    // gives -1, which matches neither, so a wrong path fails the check instead of passing as
    // hidden.
    static float Scale(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->transform()->localScale().x : -1.0f;
    }
    // Indices count from zero while the car keys count from one, so button 1 of the car row stands
    // for car2. An index past the end gives null, and callers that do not check it rely on the row
    // having been filled.
    ItemBuyButton* Button(ItemListCtrl* row, size_t i) { return i < row->list.size() ? row->list[i].get() : nullptr; }
    // Reads the models themselves and not nowCar, so a test can tell the car that is wanted from
    // the one on display. Needs Open first, since garage is null until then.
    std::string ShownModel() {
        for (auto& m : garage->carShows)
            if (m && m->activeSelf()) return m->name();
        return "";
    }
    // Empty both when no dialog exists and when it has no text, which lets a test state that no
    // message came up.
    static std::string DialogText() {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.get();
        return dialog && dialog->info ? dialog->info->text : "";
    }
    // Set by Open; a test that loads the scene by itself has to refresh it, as the first test
    // does.
    Garage* garage = nullptr;
};

TEST_F(GarageScreen, OpensOnTheStoredCarWithItsRowsAndTheCarTab) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_EQ(garage->cars.size(), 7u);
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_EQ(ShownModel(), "car1(Clone)");
    // Half a second at sixty frames a second, enough for the banners to finish scaling before
    // exact values are compared.
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/CarBanner"), 1.0f);
    for (const char* hidden : {"Canvas/PaintBanner", "Canvas/WheelBanner", "Canvas/UpgradeBanner", "Canvas/UnLockItemPanel",
                               "Canvas/CarLockPanel"})
        EXPECT_EQ(Scale(hidden), 0.0f) << hidden;
    EXPECT_EQ(garage->paints->list.size(), 5u);
    EXPECT_EQ(garage->wheels->list.size(), 5u);
    EXPECT_EQ(garage->borads->list.size(), 5u);
    EXPECT_EQ(garage->carshowlist->list.size(), 7u);

    // A stored car that is the third one opens the garage on it.
    User()->set_nowcar("car3");
    // The stored car is picked up when the scene opens, so it is loaded again. The name "car3"
    // gives index 2, as nowCar counts from zero.
    engine::SceneManager::LoadScene("Garage");
    world.Step(3);
    garage = engine::GameObject::FindObjectOfType<Garage>();
    EXPECT_EQ(garage->nowCar, 2);
    EXPECT_EQ(ShownModel(), "car3(Clone)");
}

TEST_F(GarageScreen, SteppingStopsAtBothEndsAndALockedCarCuesTheCameraOnEveryRefresh) {
    Open();
    auto* cue = world.Create("cue")->AddComponent<CameraCue>();
    // Observing starts after the scene is open, so cues posted during loading are not counted.
    engine::NotificationCenter::Default().AddObserver(cue, "ResetCamera");
    // Already at the first car: the step is refused as a whole, with neither a change of index nor
    // a cue.
    garage->OnLeft();
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_EQ(cue->resets, 0);
    EXPECT_FALSE(garage->isnowPageLock);
    garage->OnRight();
    EXPECT_EQ(garage->nowCar, 1);
    EXPECT_EQ(ShownModel(), "car2(Clone)");
    EXPECT_TRUE(garage->isnowPageLock);
    // A refresh without a change of car cues the camera too: one cue from OnRight and one from
    // here make 2.
    garage->FreashPage();
    EXPECT_EQ(cue->resets, 2);
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/CarLockPanel"), 1.0f);
    // From index 1 five steps reach 6, the last of seven cars, and the other five do nothing. The
    // single step left then gives 5 at once, so the surplus steps are not remembered.
    for (int i = 0; i < 10; ++i) garage->OnRight();
    EXPECT_EQ(garage->nowCar, 6);
    garage->OnLeft();
    EXPECT_EQ(garage->nowCar, 5);
    // Back to the owned first car: the overlay goes.
    for (int i = 0; i < 10; ++i) garage->OnLeft();
    EXPECT_FALSE(garage->isnowPageLock);
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/CarLockPanel"), 0.0f);
}

TEST_F(GarageScreen, TheCameraOrbitsOnTheTouchPadAndSwingsBackForALockedCar) {
    Open();
    engine::GameObject* root = engine::GameObject::Find("CameraRoot");
    ASSERT_NE(root, nullptr);
    auto* orbit = root->GetComponent<CameraTouchCtrl>();
    ASSERT_NE(orbit, nullptr);
    ASSERT_NE(root->transform()->Find("Main Camera"), nullptr);
    // Taken before the drag, since the orbit also drifts by itself and only the difference tells
    // the finger's effect.
    const float start = orbit->angle.y;

    // A finger dragged across an empty part of the screen, right to left.
    engine::EventSystem* events = engine::GameObject::FindObjectOfType<engine::EventSystem>();
    events->SubmitPointerDown({900, 360});
    world.Step();
    // One move per frame, 29 moves from 880 down to 320, so the drag is seen as continuous motion
    // and not as a single jump.
    for (float x = 880; x > 300; x -= 20) {
        events->SubmitPointerMove({x, 360});
        world.Step();
    }
    events->SubmitPointerUp({300, 360});
    world.Step();
    EXPECT_LT(orbit->angle.y, start - 20.0f);  // far more than the drift of about half a second

    garage->OnRight();  // a locked car: the camera goes back to where the scene started it
    // No frame is stepped after OnRight, so the angle has to be back within that call; a camera
    // that eased back over time would fail here.
    EXPECT_EQ(orbit->angle, orbit->oldAngle);
    EXPECT_EQ(orbit->oldAngle, engine::Vector3(12, 0, 0));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GarageScreen, TheAnimalsStandOrWanderNearTheirPlaces) {
    // Each visit draws every animal's state; seeds are tried until one visit has a walker.
    bool sawWalker = false;
    for (int seed = 1; seed <= 12 && !sawWalker; ++seed) {
        // The seed is set before the scene opens, because the animals draw their state while it
        // starts.
        engine::Random::InitState(seed);
        Open();
        auto animals = engine::GameObject::FindObjectsOfType<GarageAnimalAiContral>();
        ASSERT_EQ(animals.size(), 3u);
        std::vector<engine::Vector3> homes;
        // Positions are noted once the scene has started and serve as the reference for the
        // distance after thirty seconds.
        for (auto* a : animals) homes.push_back(a->transform()->position());
        world.Advance(30.0);
        for (size_t i = 0; i < animals.size(); ++i) {
            GarageAnimalAiContral* a = animals[i];
            // Exactly one of the two flags is set; both or neither would be a broken state.
            EXPECT_NE(a->isIdleState, a->isWalkState);
            EXPECT_EQ(a->idleState->activeSelf(), a->isIdleState);
            const float moved = engine::Vector3::Distance(a->transform()->position(), homes[i]);
            if (a->isWalkState) {
                sawWalker = true;
                EXPECT_GT(moved, 0.1f) << seed;
            } else {
                // Compared exactly: an idle animal must not creep at all, even over thirty
                // seconds.
                EXPECT_EQ(moved, 0.0f) << seed;
            }
            EXPECT_LT(moved, 5.0f) << seed;  // the pull home keeps a wanderer near its place
        }
    }
    // Without this the test could pass on twelve visits of standing animals and never check the
    // walking branch.
    EXPECT_TRUE(sawWalker);
}

TEST_F(GarageScreen, BarsFollowTheUpgradeLevelAndTheUpgradeButtonGoesAtFive) {
    Open();
    auto car = garage->cars[0];
    // Round figures replace the car's own, so the expected fractions below do not depend on the
    // shipped data.
    car->set_speed(20.0f);
    car->set_speedAdd(2.0f);
    car->set_handl(15.0f);
    car->set_handlAdd(1.5f);
    struct Case {
        int level;
        float speed, handl, levelFill, upgradeScale;
    };
    // Speed fills (20 + 2 x level) / 35 and handling (15 + 1.5 x level) / 30, so level 2 gives
    // 24/35 and 18/30. The level bar is level / 5, here 0.4. At level 5 the bar is full and the
    // button scales to 0.
    for (const Case& c : {Case{0, 20.0f / 35, 15.0f / 30, 0.0f, 1.0f}, Case{2, 24.0f / 35, 18.0f / 30, 0.4f, 1.0f},
                          Case{4, 28.0f / 35, 21.0f / 30, 0.8f, 1.0f}, Case{5, 30.0f / 35, 22.5f / 30, 1.0f, 0.0f}}) {
        SCOPED_TRACE(c.level);
        car->set_nowLevel(c.level);
        // Changing the record alone does not redraw the bars; the refresh carries the new level to
        // them.
        garage->FreashPage();
        world.Step(30);
        EXPECT_FLOAT_EQ(garage->speedLevel->fillAmount(), c.speed);
        // The second bar shows what the car reaches at level 5, 20 + 2 x 5 = 30, and so stays the
        // same at any current level.
        EXPECT_FLOAT_EQ(garage->speedMaxLevel->fillAmount(), 30.0f / 35);
        EXPECT_FLOAT_EQ(garage->handlLevel->fillAmount(), c.handl);
        EXPECT_FLOAT_EQ(garage->handlMaxLevel->fillAmount(), 22.5f / 30);
        EXPECT_FLOAT_EQ(garage->LevelFill->fillAmount(), c.levelFill);
        EXPECT_EQ(Scale("Canvas/UpgradeBanner/Upgrade"), c.upgradeScale);
    }
    EXPECT_EQ(garage->upDateNeedMoney->text, std::to_string(car->upDateMoney()));
}

TEST_F(GarageScreen, BuyingAndUpgradingTakeABalanceEqualToThePriceAndRefuseOneCoinLess) {
    Open();
    world.Step(30);  // the first car's upgrade button has come in
    garage->OnRight();
    auto car2 = garage->cars[1];
    // A car not owned is not upgraded, however rich the player: its upgrade button is gone.
    User()->set_money(100000);
    // Called directly, past the hidden button, so the handler itself has to refuse a car that is
    // not owned.
    garage->OnClickUpdate();
    EXPECT_EQ(car2->nowLevel(), 0);
    EXPECT_EQ(User()->money(), 100000);
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/UpgradeBanner/Upgrade"), 0.0f);

    // One coin short: nothing is taken, the car stays locked and the dialog offers the shop
    // instead.
    User()->set_money(car2->money() - 1);
    garage->BuyCar();
    EXPECT_FALSE(car2->isunlcok());
    EXPECT_EQ(User()->money(), car2->money() - 1);
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    // The dialog keeps the name of the function to call on agreement, so this string has to match
    // a method of the garage.
    EXPECT_EQ(InfoWindowsCtrl::sington->messFunction, "GoShop");

    // The price is met exactly, which pins the comparison to "at least the price" and leaves a
    // balance of 0.
    User()->set_money(car2->money());
    garage->BuyCar();
    EXPECT_TRUE(car2->isunlcok());
    EXPECT_EQ(User()->money(), 0);
    EXPECT_FALSE(garage->isnowPageLock);
    // Saved at once: a fresh lookup sees the purchase.
    EXPECT_EQ(engine::Prefs::GetInt("car2_isunlcok"), 1);
    // The balance is filled up again so that a second charge would be affordable; only the
    // ownership check can prevent it.
    User()->set_money(car2->money());
    garage->BuyCar();
    EXPECT_EQ(User()->money(), car2->money()) << "an owned car is not paid for twice";
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/UpgradeBanner/Upgrade"), 1.0f);

    // The upgrade price is read before the click, and the balance set to it is used up exactly.
    User()->set_money(car2->upDateMoney());
    garage->OnClickUpdate();
    EXPECT_EQ(car2->nowLevel(), 1);
    EXPECT_EQ(User()->money(), 0);
    // With 0 coins left a second click is refused, so the level stays at 1.
    garage->OnClickUpdate();
    EXPECT_EQ(car2->nowLevel(), 1);
}

TEST_F(GarageScreen, PlayStoresTheShownCarAndTogglesTheLevelPanelAndBackLeavesAnEmptyStack) {
    Open();
    garage->OnRight();
    // The first call stores the shown car and pushes the level panel; a second call finds it open
    // and takes it away again.
    garage->Play();
    EXPECT_EQ(User()->nowcar(), "car2");
    WidgetManager* stack = WidgetManager::Instance();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->nowStackSize(), 1);
    EXPECT_NE(stack->GetWidget(WidgetName::LevelPanel), nullptr);
    garage->Play();
    EXPECT_EQ(stack->nowStackSize(), 0);

    garage->Play();
    // Back has two meanings, depending on the widget stack: with a panel open it closes the panel
    // and stays in the garage, with an empty stack it leaves for the Cover scene.
    garage->OnBack();
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Garage");
    garage->OnBack();
    // The scene change takes time, so the active scene is read two seconds later.
    world.Advance(2.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Cover");
}

TEST_F(GarageScreen, RowsArePlacedAlongTheRowAndRebuiltOnEveryRefresh) {
    Open();
    // A copy of the list, because the refresh replaces the garage's own and the old references are
    // still needed for the check below.
    std::vector<engine::Ref<ItemBuyButton>> before = garage->paints->list;
    for (size_t i = 0; i < before.size(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(before[i]->transform());
        ASSERT_NE(rect, nullptr);
        // The first button sits at 65 and the rest follow 90 apart: 65, 155, 245, 335 and 425.
        EXPECT_EQ(rect->anchoredPosition().x, 65.0f + 90.0f * static_cast<float>(i));
        EXPECT_EQ(rect->anchoredPosition().y, 0.0f);
    }
    garage->FreashPage();
    // One frame lets the destruction of the old buttons take effect, after which their references
    // test false.
    world.Step(1);
    for (auto& old : before) EXPECT_FALSE(old);
    EXPECT_EQ(garage->paints->list.size(), 5u);
}

TEST_F(GarageScreen, EachKindOfButtonDrawsItsLockState) {
    Open();
    ItemBuyButton* car1 = Button(garage->carshowlist.get(), 0);
    ItemBuyButton* car2 = Button(garage->carshowlist.get(), 1);
    ItemBuyButton* car7 = Button(garage->carshowlist.get(), 6);
    ASSERT_TRUE(car1 && car2 && car7);
    EXPECT_EQ(car1->paintColor->color, engine::Color::white());
    EXPECT_FALSE(car1->carlock->gameObject()->activeSelf());
    // A locked car is drawn grey with its lock and price; an owned one is white without the lock.
    EXPECT_EQ(car2->paintColor->color, engine::Color::grey());
    EXPECT_TRUE(car2->carlock->gameObject()->activeSelf());
    EXPECT_EQ(car2->needmoney->text, "2000");
    EXPECT_FALSE(car2->newImage->activeSelf());
    EXPECT_TRUE(car7->newImage->activeSelf());
    EXPECT_EQ(car2->carNum, 2);
    // Loads the sprite through the same cache as the scene, so a comparison of pointers tells
    // whether a button shows that very icon.
    auto icon = [](const std::string& name) {
        return std::dynamic_pointer_cast<engine::Sprite>(
            engine::ResourceCache::Current().LoadShared("Icon/" + name, typeid(engine::Sprite)));
    };
    EXPECT_EQ(car2->paintColor->sprite, icon("car2"));

    ItemBuyButton* paint2 = Button(garage->paints.get(), 1);
    // Paint buttons are tinted with the colour of their record, whereas wheel and car buttons are
    // told apart by sprite.
    EXPECT_EQ(paint2->paintColor->color, paint2->data->paintcolor());
    EXPECT_TRUE(paint2->carlock->gameObject()->activeSelf());
    ItemBuyButton* wheel1 = Button(garage->wheels.get(), 0);
    EXPECT_EQ(wheel1->paintColor->sprite, icon("car1_Wheel1_icon"));
    EXPECT_FALSE(wheel1->carlock->gameObject()->activeSelf());
    ItemBuyButton* rail1 = Button(garage->borads.get(), 0);
    const auto railFace = rail1->paintColor->sprite;
    // Checked first so that the later match with "Installed" shows a change and not the initial
    // face.
    EXPECT_NE(railFace, icon("Installed"));
    rail1->data->set_isunlcok(true);
    // The button draws from its record only when told to, so loading the same record again brings
    // the new ownership to the screen.
    rail1->LoadData(rail1->data);
    EXPECT_EQ(rail1->paintColor->sprite, icon("Installed"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GarageScreen, ALockedPaintIsPreviewedAndOfferedAndAnOwnedOneIsApplied) {
    Open();
    garage->PaintClick();
    auto car = garage->cars[0];
    // The key is copied, since the record's paint is expected to be replaced by the purchase
    // further down.
    const std::string paintBefore = car->nowpaint()->Key;
    ItemBuyButton* paint2 = Button(garage->paints.get(), 1);
    paint2->OnClick();
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/UnLockItemPanel"), 1.0f);
    auto* panel = engine::GameObject::FindObjectOfType<UnLockItem>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->crash->text, std::to_string(paint2->data->money()));
    // The preview touches only the model's texture; the car's record keeps its paint until the
    // item is owned.
    EXPECT_EQ(car->nowpaint()->Key, paintBefore);
    auto* model = garage->carShows[0]->GetComponent<PartyBus>();
    auto preview = engine::ResourceCache::Current().LoadShared("CarTex/car1_Paint2", typeid(engine::Texture));
    EXPECT_EQ(model->body->mainTexture(), preview);
    EXPECT_TRUE(paint2->button->enabled());  // the clicked button carries the frame
    EXPECT_FALSE(Button(garage->paints.get(), 0)->button->enabled());

    // Unlock by coins with the balance equal to the price: applied, panel closed, rows rebuilt.
    User()->set_money(paint2->data->money());
    // Balance, stored paint and saved flag are all read before any frame is stepped, so the
    // purchase is complete when the call returns.
    panel->UnlockByCash();
    EXPECT_EQ(User()->money(), 0);
    EXPECT_EQ(car->nowpaint()->Key, "car1_Paint2");
    EXPECT_EQ(engine::Prefs::GetInt("car1_Paint2_isunlcok"), 1);
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/UnLockItemPanel"), 0.0f);
    // Fetched again, because paint2 points to a button of the row that the purchase replaced.
    EXPECT_FALSE(Button(garage->paints.get(), 1)->carlock->gameObject()->activeSelf());

    // A preview ends with the page: the next car shows its own paint.
    Button(garage->paints.get(), 2)->OnClick();
    garage->OnRight();
    auto* model2 = garage->carShows[1]->GetComponent<PartyBus>();
    EXPECT_EQ(model2->body->mainTexture(), engine::ResourceCache::Current().LoadShared("CarTex/car2_Paint1", typeid(engine::Texture)));
    garage->OnLeft();
    // The first car comes back with car1_Paint2, now its own paint, and not with the third paint
    // that was only tried on.
    EXPECT_EQ(model->body->mainTexture(), preview);

    // A locked side rail opens the panel and previews nothing; not enough coins says so.
    garage->WheelClick();
    ItemBuyButton* rail = Button(garage->borads.get(), 0);
    rail->OnClick();
    // The one panel serves paints, wheels and side rails; a click replaces the item it offers.
    EXPECT_EQ(panel->data, rail->data);
    // The paint took the whole balance, so the rail is refused and stays locked.
    panel->UnlockByCash();
    EXPECT_FALSE(rail->data->isunlcok());
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you wanna buy some?");
    EXPECT_EQ(model->body->mainTexture(), preview);
}

// Two quick taps on Buy pay once; an offer left open while the player steps to another car
// goes with the old car's rows and sells nothing.
TEST_F(GarageScreen, AnItemOfferIsBoughtOnceAndGoesWithTheCarThatMadeIt) {
    Open();
    garage->PaintClick();
    // The record is kept instead of the button, because the purchase rebuilds the row while the
    // record goes on being used.
    auto paint2 = Button(garage->paints.get(), 1)->data;
    const int price = paint2->money();
    // Enough for three purchases, so a second charge would go through and show up as one price
    // left instead of two.
    User()->set_money(3 * price);
    Button(garage->paints.get(), 1)->OnClick();
    auto* panel = engine::GameObject::FindObjectOfType<UnLockItem>();
    ASSERT_NE(panel, nullptr);
    panel->UnlockByCash();
    world.Step(6);  // a tenth of a second: the panel is still closing
    panel->UnlockByCash();
    EXPECT_EQ(User()->money(), 2 * price);
    EXPECT_TRUE(paint2->isunlcok());

    auto paint3 = Button(garage->paints.get(), 2)->data;
    ASSERT_FALSE(paint3->isunlcok());
    Button(garage->paints.get(), 2)->OnClick();
    world.Step(30);
    garage->OnRight();
    world.Step(30);
    EXPECT_EQ(Scale("Canvas/UnLockItemPanel"), 0.0f) << "the offer closes with its car's rows";
    // The second car's paint is noted to prove that the first car's offer cannot be applied to it.
    const std::string shownPaint = garage->cars[1]->nowpaint()->Key;
    // Both ways of paying are tried on the closed offer; neither may charge, unlock or bring up a
    // message.
    panel->UnlockByCash();
    panel->OnWatchAd();
    EXPECT_EQ(User()->money(), 2 * price);
    EXPECT_FALSE(paint3->isunlcok());
    EXPECT_EQ(garage->cars[1]->nowpaint()->Key, shownPaint);
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GarageScreen, ACarButtonSwitchesTheGarageLockedOrNot) {
    Open();
    // Index 3 is a locked car; choosing it from the row shows it and raises the lock, just as
    // stepping to it does.
    Button(garage->carshowlist.get(), 3)->OnClick();
    EXPECT_EQ(garage->nowCar, 3);
    EXPECT_TRUE(garage->isnowPageLock);
    world.Step(10);
    // The frame is looked for on a newly fetched button, since switching cars rebuilds the row.
    EXPECT_TRUE(Button(garage->carshowlist.get(), 3)->button->enabled());
    Button(garage->carshowlist.get(), 0)->OnClick();
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_FALSE(garage->isnowPageLock);

    // A car whose name ends in no number of the garage leaves the shown car.
    ItemBuyButton* odd = Button(garage->carshowlist.get(), 2);
    // The click takes its target from this name. Nine lies beyond the seven cars, so the choice is
    // logged as an error and index 0 stays.
    odd->cdata->set_toshow("car9");
    engine::LogCapture capture;
    odd->OnClick();
    EXPECT_EQ(garage->nowCar, 0);
    EXPECT_TRUE(capture.Contains("a car choice names no car of the garage", engine::LogType::Error));
}

TEST_F(GarageScreen, RedDotsFollowTheBalanceTheShownCarAndTheDailyBonus) {
    Open();
    auto* check = engine::GameObject::FindObjectOfType<GarageUnlockCheck>();
    ASSERT_NE(check, nullptr);
    // A missing dot counts as inactive, so the checks for a lit dot are what prove that the
    // references are bound.
    auto active = [](engine::Ref<engine::GameObject>& dot) { return dot && dot->activeSelf(); };
    User()->set_money(0);
    // The dots do not follow a change at once; 0.3 seconds give the check time to look at the
    // balance again.
    world.Advance(0.3);
    EXPECT_FALSE(active(check->paintUnlockAvailable));
    EXPECT_FALSE(active(check->carUnlockAvailable));
    EXPECT_TRUE(active(check->dailyRed1));
    User()->set_money(100000);
    world.Advance(0.3);
    EXPECT_TRUE(active(check->paintUnlockAvailable));
    EXPECT_TRUE(active(check->tyreUnlockAvailable));
    EXPECT_TRUE(active(check->upgradeAvailable));
    EXPECT_TRUE(active(check->carUnlockAvailable));
    // Level 5 is the top, so the upgrade dot goes out although 100000 coins would pay for it.
    garage->cars[0]->set_nowLevel(5);
    // The daily dot stands for two rewards, the plain one and the one for an advert, and goes out
    // only when both flags are set.
    engine::Prefs::SetInt("HasGotReward", 1);
    world.Advance(0.3);
    EXPECT_FALSE(active(check->upgradeAvailable));
    EXPECT_TRUE(active(check->dailyRed1));
    engine::Prefs::SetInt("HasGotADsReward", 1);
    world.Advance(0.3);
    EXPECT_FALSE(active(check->dailyRed1));
    // A locked shown car offers nothing of its own, however rich the player is.
    garage->OnRight();
    world.Advance(0.3);
    EXPECT_FALSE(active(check->paintUnlockAvailable));
    EXPECT_FALSE(active(check->tyreUnlockAvailable));
    EXPECT_FALSE(active(check->upgradeAvailable));
}

// The upgrade dot shows once the balance reaches the price, not only above it.
TEST_F(GarageScreen, TheUpgradeDotNeedsAtLeastThePriceAndALevelBelowFive) {
    Open();
    auto* check = engine::GameObject::FindObjectOfType<GarageUnlockCheck>();
    ASSERT_NE(check, nullptr);
    auto car = garage->cars[0];
    // Read once at level 0 and used for level 4 as well, which holds as long as the price does not
    // rise with the level.
    const int price = car->upDateMoney();
    struct Case {
        int level, coins;
        bool dot;
    };
    // The first two cases sit on either side of the price, the third is the last level that can be
    // raised, and the fourth has coins in plenty so that only the level limit can hide the dot.
    for (const Case& c : {Case{0, price, true}, Case{0, price - 1, false}, Case{4, price, true}, Case{5, 100 * price, false}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", coins " << c.coins);
        car->set_nowLevel(c.level);
        User()->set_money(c.coins);
        world.Advance(0.3);
        EXPECT_EQ(check->upgradeAvailable->activeSelf(), c.dot);
    }
}

// The turntable turns the shown car; when another car is wanted it slides out to its hide
// point, swaps the model there and slides back, without turning while it moves.
TEST_F(GarageScreen, TheTurntableSlidesOutSwapsTheModelAndSlidesBack) {
    Open();
    auto* stand = engine::GameObject::FindObjectOfType<GaragePlaneControl>();
    ASSERT_NE(stand, nullptr);
    engine::Transform* plane = stand->planeRoot.get();
    const float turn = plane->eulerAngles().y;
    world.Step(30);  // half a second at 20 degrees a second
    EXPECT_NEAR(plane->eulerAngles().y, turn + 10.0f, 0.01f);
    EXPECT_FALSE(stand->inAction);

    const float span = engine::Vector3::Distance(stand->showPosition->position(), stand->hidePosition->position());
    // The speed is a distance per frame, so the quotient is a number of frames; adding 0.5 rounds
    // to the nearest, as the cast cuts off. A span of 6 at 0.1 a frame would give 60.
    const int frames = static_cast<int>(span / stand->moveActionSpeed + 0.5f);
    // Only the index is set, with no refresh, so the stand itself has to notice that it differs
    // from the car on display.
    garage->nowCar = 1;  // wanted, not yet shown
    world.Step(1);
    EXPECT_TRUE(stand->inAction);
    EXPECT_EQ(ShownModel(), "car1(Clone)");
    // Noted once the slide has begun; any turning during the move would show against it.
    const float sliding = plane->eulerAngles().y;
    // Together with the frame already stepped this makes the full number of moves, so the stand is
    // at its hide point with the old model still on it.
    world.Step(frames - 1);
    EXPECT_NEAR(engine::Vector3::Distance(plane->position(), stand->hidePosition->position()), 0.0f, 0.01f);
    EXPECT_NEAR(plane->eulerAngles().y, sliding, 0.01f);
    EXPECT_EQ(ShownModel(), "car1(Clone)");
    world.Step(1);  // out of sight: the swap
    EXPECT_EQ(ShownModel(), "car2(Clone)");
    // The way back takes as many frames again, plus one in which the stand notices its arrival and
    // clears inAction.
    world.Step(frames + 1);
    EXPECT_NEAR(engine::Vector3::Distance(plane->position(), stand->showPosition->position()), 0.0f, 0.01f);
    EXPECT_FALSE(stand->inAction);
}

// The shop panel's close button shows in the garage only, and closes the top panel there.
TEST_F(GarageScreen, TheShopsCloseButtonShowsInTheGarageAloneAndClosesTheTopPanel) {
    for (const auto& [scene, shown] : {std::pair{"Garage", 1.0f}, std::pair{"Cover", 0.0f}}) {
        SCOPED_TRACE(scene);
        engine::SceneManager::LoadScene(scene);
        world.Step(3);
        WidgetManager* stack = WidgetManager::Instance();
        ASSERT_NE(stack, nullptr);
        ASSERT_NE(stack->Push(WidgetName::ShopPanle, true, true, false, false, true), nullptr);
        world.Step(30);
        // The button is hidden by scale and not switched off, so it is found by path in both
        // scenes.
        engine::GameObject* close = engine::GameObject::Find("Canvas/ShopPanle(Clone)/Box/Close");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->transform()->localScale().x, shown);
        // Called in the Cover scene too, where the button has scale 0: the handler closes the top
        // panel regardless of the scene.
        close->GetComponent<CloseShop>()->closeShop();
        EXPECT_EQ(stack->nowStackSize(), 0);
        close->GetComponent<CloseShop>()->closeShop();  // an empty stack: nothing to close
        EXPECT_EQ(stack->nowStackSize(), 0);
    }
    // The Cover's more-games button asks the promotion manager, which reaches no server here.
    EXPECT_EQ(test_support::ErrorsBesidesOfflinePromotion(world.log()), std::vector<std::string>{});
}

TEST_F(GarageScreen, CoinGainAnimatesAndSideRailsStoreNothing) {
    Open();
    const int before = User()->money();
    garage->GainCount(150);
    // The balance rises within the call; the coin animation is only for show and is gone 1.4
    // seconds later.
    EXPECT_EQ(User()->money(), before + 150);
    EXPECT_TRUE(garage->animoney->activeSelf());
    world.Advance(1.4);
    EXPECT_FALSE(garage->animoney->activeSelf());

    // A side rail owned and clicked: shown on the car, the record keeps its paint and wheel.
    auto car = garage->cars[0];
    const std::string paint = car->nowpaint()->Key, wheel = car->nowwheel()->Key;
    ItemBuyButton* rail = Button(garage->borads.get(), 1);
    // Ownership is set on the record directly, so the click takes the path of an owned item and
    // opens no offer.
    rail->data->set_isunlcok(true);
    rail->OnClick();
    EXPECT_EQ(car->nowpaint()->Key, paint);
    EXPECT_EQ(car->nowwheel()->Key, wheel);
    // A wheel is stored under the shown car only.
    ItemBuyButton* wheel1 = Button(garage->wheels.get(), 0);
    wheel1->OnClick();
    EXPECT_EQ(car->nowwheel()->Key, "car1_Wheel1");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::vehicles_test

namespace game::vehicles_test {
namespace {

TEST_F(GarageScreen, TheCarsUnlockPanelAndTheUnlockAllOfferUnlockThroughTheGarage) {
    Open();
    garage->OnRight();
    ASSERT_TRUE(garage->UnlockTypePanel);
    // The panel holds its own copy of the price, which has to follow the car being shown.
    EXPECT_EQ(garage->UnlockTypePanel->coin, garage->cars[1]->money());
    User()->set_money(garage->cars[1]->money());
    // Buying from the panel has the same result as BuyCar: the price is taken, the car is owned
    // and the page lock falls.
    garage->UnlockTypePanel->UnLockByCashBuy();
    EXPECT_TRUE(garage->cars[1]->isunlcok());
    EXPECT_EQ(User()->money(), 0);
    EXPECT_FALSE(garage->isnowPageLock);

    ASSERT_TRUE(garage->UnlockAllCarItem);
    EXPECT_TRUE(garage->UnlockAllCarItem->gameObject()->activeSelf());
    // Enters where a completed purchase would report success, so no store is involved. The offer
    // is still up with two of the seven cars owned and hides once all are.
    garage->UnlockAllCarItem->UnlockAllSuccess();
    for (auto& car : garage->cars) EXPECT_TRUE(car->isunlcok()) << car->Key;
    EXPECT_FALSE(garage->UnlockAllCarItem->gameObject()->activeSelf());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GarageScreen, AnAdvertPaysForAnItemWithoutCoins) {
    Open();
    ItemBuyButton* wheel2 = Button(garage->wheels.get(), 1);
    // The click comes first because it gives the panel its item; the reward below is applied to
    // whatever the panel holds.
    wheel2->OnClick();
    auto* panel = engine::GameObject::FindObjectOfType<UnLockItem>();
    ASSERT_NE(panel, nullptr);
    const int coins = User()->money();
    // Stands for a finished advert without playing one: the wheel is unlocked and fitted while the
    // balance stays as it was.
    panel->OnRewardAdCompleted();
    EXPECT_TRUE(wheel2->data->isunlcok());
    EXPECT_EQ(User()->money(), coins);
    EXPECT_EQ(garage->cars[0]->nowwheel()->Key, "car1_Wheel2");
}

}  // namespace
}  // namespace game::vehicles_test

namespace game::vehicles_test {
namespace {

TEST_F(GarageScreen, TheBuyOrWatchQuestionBuysWithCoinsOrOffersBothDialogs) {
    Open();
    ItemBuyButton* wheel3 = Button(garage->wheels.get(), 2);
    wheel3->ShowWatchAdOptionDialog();
    ASSERT_TRUE(WatchAdToUnlockItem::sington);
    EXPECT_EQ(WatchAdToUnlockItem::sington->info->text, "Do you wanna unlock this tyre?");
    EXPECT_EQ(WatchAdToUnlockItem::sington->itembuyText->text, std::to_string(wheel3->data->money()));
    // The question dialog answers by function name, so these strings must match methods of the
    // button; BuyYes is called directly below.
    EXPECT_EQ(WatchAdToUnlockItem::sington->buyFunction, "BuyYes");
    EXPECT_EQ(WatchAdToUnlockItem::sington->watchadFunction, "UnlockItemSuccess");

    User()->set_money(wheel3->data->money() - 1);
    // One coin short: the question stays open and the message about missing coins appears beside
    // it.
    wheel3->BuyYes();
    EXPECT_FALSE(wheel3->data->isunlcok());
    EXPECT_TRUE(WatchAdToUnlockItem::sington);
    EXPECT_EQ(DialogText(), ItemBuyButton::kNotEnoughCoins);

    User()->set_money(wheel3->data->money());
    wheel3->BuyYes();
    EXPECT_TRUE(wheel3->data->isunlcok());
    EXPECT_EQ(User()->money(), 0);
    EXPECT_EQ(garage->cars[0]->nowwheel()->Key, wheel3->data->Key);
    // Read without a frame in between, so the button has to redraw its own lock within the
    // purchase.
    EXPECT_FALSE(wheel3->carlock->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::vehicles_test

namespace game::vehicles_test {
namespace {

TEST_F(GarageScreen, EachTabShowsItsBannerAlone) {
    Open();
    struct Tab {
        const char* click;  // the handler the tab button is bound to
        const char* banner;
        const char* button;
    };
    // The handler names are used as they are registered, odd spelling included; changing one here
    // alone would break the call by name.
    const Tab tabs[] = {{"carsClick", "CarBanner", "CarsButton"},
                        {"PaintClick", "PaintBanner", "PaintButton"},
                        {"WheelClick", "WheelBanner", "WheelButton"},
                        {"UpagradeClick", "UpgradeBanner", "UpgradeButton"}};
    auto on = engine::ResourceCache::Current().LoadShared("Icon/TabOn", typeid(engine::Sprite));
    for (const Tab& open : tabs) {
        SCOPED_TRACE(open.banner);
        // Sent by name, as the tab button does it, so the binding is covered along with the
        // handler.
        garage->gameObject()->SendMessage(open.click);
        world.Step(30);
        for (const Tab& t : tabs) {
            // Tells the open tab by its address, so both loops must go by reference; a copy would
            // never compare equal.
            EXPECT_EQ(Scale(("Canvas/" + std::string(t.banner)).c_str()), &t == &open ? 1.0f : 0.0f) << t.banner;
            auto* bg = engine::GameObject::Find(t.button)->GetComponent<engine::Image>();
            EXPECT_EQ(bg->sprite == on, &t == &open) << t.button;
        }
    }
}

}  // namespace
}  // namespace game::vehicles_test
