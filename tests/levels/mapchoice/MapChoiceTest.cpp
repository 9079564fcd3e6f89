/*
 * Checks the map-choice scene and the component that dresses the chosen map, both fed by the same
 * game table and stored choice. One fixture opens the scene and works it by calling the handlers
 * of cards, dialog and next button, then letting frames pass. The other builds blank materials and
 * a sun in code and wakes a SceneChanger over them. State lives in table records, user data, prefs
 * and a few statics, so a test puts it in place before the scene or component wakes.
 */
#include <memory>
#include <string>
#include <vector>

#include "levels/mapchoice/MapViewInfo.h"
#include "levels/mapchoice/SceneButton.h"
#include "levels/mapchoice/SceneChanger.h"
#include "levels/mapchoice/SceneSelect.h"
#include "platform/core/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexSceneDataData.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "tests/levels/LevelWorld.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game::levels_test {
namespace {

// Parking place for the unlock buttons of cards that are not chosen. They stay active but lie far
// below the screen.
const engine::Vector3 kOutOfSight(0, -100000, 0);

// Hands out the live record: a change made through it is seen by the scene and by a later lookup
// of the same key, which is how tests set prices and locks.
std::shared_ptr<VexSceneDataData> Map(const std::string& key) {
    return TryGetRecord<VexSceneDataData>(Main::Sington()->GetGameDate(), key).record;
}

// The shipped map-choice scene in a fresh world with an empty store.
class MapChoice : public LevelWorld {
protected:
    // Both names are static and would otherwise carry over from one test into the next.
    ~MapChoice() override {
        Loading::loadName.clear();
        ChangeScene::lastSceneName.clear();
    }
    // The scene reads the stored choice and the table while it opens, so a test sets those first.
    // Calling this again loads the scene anew within the same world.
    void Open() {
        engine::SceneManager::LoadScene("SceneSelect");
        world.Step(2);
    }
    // Cards count from 0 and map keys from 1, so Card(3) belongs to "scene4". The result is null
    // when there is no such card, which lets a test ask for one past the last.
    static SceneButton* Card(int i) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/Cards/Content/Card_" + std::to_string(i));
        return go ? go->GetComponent<SceneButton>() : nullptr;
    }
    static engine::Vector3 BuyPosition() { return engine::GameObject::Find("BuyPosition1")->transform()->position(); }
    // Gives an empty text when no dialog is open or the dialog has no text field, so a check fails
    // with a readable message instead of a crash.
    static std::string DialogText() {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.get();
        return dialog && dialog->info ? dialog->info->text : "";
    }
    static MapViewInfo* Preview() { return engine::GameObject::FindObjectOfType<MapViewInfo>(); }
    // The plate is shown and hidden by its scale, not by activation: 1 is in view and 0 is hidden.
    static float PlateScale() { return engine::GameObject::Find("Canvas/UnlockPlate")->transform()->localScale().x; }
    std::vector<std::string> Errors() { return world.log().Messages(engine::LogType::Error); }
};

TEST_F(MapChoice, SixMapsGiveSixCardsWithOnlyTheChosenCardsUnlockButtonInView) {
    Open();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // The order of the keys is the order of the cards, so index i pairs a key with its card below.
    const std::vector<std::string>* keys = Main::Sington()->GetKeysBySchema("SceneData");
    ASSERT_EQ(keys->size(), 6u);
    EXPECT_EQ(Card(6), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Cards/Content/Card"), nullptr) << "the template is gone";
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        SceneButton* card = Card(i);
        ASSERT_NE(card, nullptr);
        auto map = Map((*keys)[i]);
        ASSERT_NE(card->data, nullptr);
        EXPECT_EQ(card->data->Key, (*keys)[i]);
        EXPECT_EQ(card->needCoin->text, std::to_string(map->money()));
        // The card's own lock image stays off for locked maps too; the unlock button is what marks
        // them.
        EXPECT_FALSE(card->lockImage->gameObject()->activeSelf());
        EXPECT_EQ(card->buyButton->activeSelf(), !map->isunlcok());
        EXPECT_EQ(card->buyButton->transform()->parent(), card->transform()->parent()) << "moved out from under the card";
        EXPECT_EQ(card->outLine->gameObject()->activeSelf(), i == 0) << "the stored choice";
        // Card 0 holds the stored choice, so its button is not among the parked ones.
        if (i > 0) {
            EXPECT_EQ(card->buyButton->transform()->position(), kOutOfSight);
        }
    }
    EXPECT_EQ(Card(1)->sceneName->text, "HARBOUR");

    // Choosing another card saves it and brings its unlock button into view, alone.
    Card(3)->OnClick();
    // Card 3 shows the fourth map. The choice is saved within the tap itself, as no frame has
    // passed since.
    EXPECT_EQ(engine::Prefs::GetString("UserData_nowScene", ""), "scene4");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Card(i)->outLine->gameObject()->activeSelf(), i == 3);
        EXPECT_EQ(Card(i)->buyButton->transform()->position(), i == 3 ? BuyPosition() : kOutOfSight);
    }
}

TEST_F(MapChoice, AStoredChoiceThatNamesNoMapGivesWayToTheFirst) {
    // Written before the scene opens, so the scene meets a name that the table does not know.
    Main::Sington()->GetUserData()->set_nowScene("scene9");
    Open();
    // Here the fallback is written back to the store. SceneChanger on its own, tested further
    // down, leaves the stored name as it is.
    EXPECT_EQ(engine::Prefs::GetString("UserData_nowScene", ""), "scene1");
    EXPECT_TRUE(Card(0)->outLine->gameObject()->activeSelf());
    EXPECT_EQ(Preview()->name->text, "CITY");
    EXPECT_EQ(Errors(), std::vector<std::string>{"SceneChanger: the chosen map \"scene9\" is no map of the table; scene1 is used"});
}

// Every button in view lies on the 1280 x 720 screen, clear of the others, with a locked map
// chosen so its unlock button stands at "BuyPosition1".
TEST_F(MapChoice, TheButtonsInViewLieOnTheScreenApart) {
    Open();
    Card(2)->OnClick();
    // Switched on by hand so that the preview's lock button is among the buttons measured and
    // counted below.
    engine::GameObject::Find("Canvas/Preview/Lock")->SetActive(true);
    world.Advance(0.5);
    auto* canvas = dynamic_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas")->transform());
    const engine::Rect screen = canvas->WorldRect();
    EXPECT_FLOAT_EQ(screen.width, 1280.0f);
    EXPECT_FLOAT_EQ(screen.height, 720.0f);
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>()) {
        auto* r = dynamic_cast<engine::RectTransform*>(b->transform());
        // Parked buttons stand at y = -100000, far under this bound, while the canvas is only 720
        // high. Buttons without a RectTransform have no rectangle to compare and are left out as
        // well.
        if (!r || b->transform()->position().y < -10000.0f) continue;  // the unlock buttons of the other cards
        const engine::Rect box = r->WorldRect();
        SCOPED_TRACE(b->gameObject()->name());
        EXPECT_GE(box.xMin(), screen.xMin());
        EXPECT_LE(box.xMax(), screen.xMax());
        EXPECT_GE(box.yMin(), screen.yMin());
        EXPECT_LE(box.yMax(), screen.yMax());
        shown.emplace_back(b->gameObject()->name(), box);
    }
    // Guards the loops around it: with buttons filtered out by mistake, the checks for bounds and
    // overlap would pass on too few of them.
    EXPECT_EQ(shown.size(), 6u + 5u) << "six cards, the unlock button, the preview's lock, back, coins and next";
    // The inner loop starts at i + 1, so a button is not compared with itself and a pair is tested
    // once: 11 buttons give 55 pairs.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].second.Overlaps(shown[j].second)) << shown[i].first << " and " << shown[j].first;
}

TEST_F(MapChoice, ALockedMapShowsGreyedWithItsLockAndNextStillLeadsToTheGarage) {
    Open();
    auto* select = engine::GameObject::FindObjectOfType<SceneSelect>();
    Card(1)->OnClick();
    // The preview and the plate change over a short time, so their end state is read only after it
    // has passed.
    world.Advance(0.6);
    MapViewInfo* preview = Preview();
    EXPECT_EQ(preview->view->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(preview->lockImage->gameObject()->activeSelf());
    EXPECT_EQ(preview->name->text, "HARBOUR");
    EXPECT_EQ(preview->view->sprite, Card(1)->view->sprite);
    // Two null sprites would compare equal, so the match above means something only together with
    // this check.
    ASSERT_NE(preview->view->sprite, nullptr);
    EXPECT_EQ(PlateScale(), 1.0f) << "LockMapButton shown";
    EXPECT_EQ(select->nowButton.get(), Card(1));
    EXPECT_EQ(select->info->text, Map("scene2")->info());

    Card(0)->OnClick();
    world.Advance(0.6);
    EXPECT_EQ(preview->view->color, engine::Color::white());
    EXPECT_FALSE(preview->lockImage->gameObject()->activeSelf());
    EXPECT_EQ(PlateScale(), 0.0f) << "LockMapButton hidden";

    // Goes back to the locked map first, since Next is to be tried with a locked one chosen.
    Card(1)->OnClick();
    select->OnNext();
    EXPECT_EQ(Loading::loadName, "Garage") << "a locked map does not hold the player back";
}

TEST_F(MapChoice, YesUnlocksWithEnoughCoinsAndOffersTheShopOtherwise) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is set to 500, so the two cases sit on its edge: 500 coins pay exactly and leave
    // 0, while 499 are one short and stay untouched.
    for (Case c : {Case{500, true}, Case{499, false}}) {
        SCOPED_TRACE(c.coins);
        // Both passes share one world and the first one buys the map. Without this reset the
        // second would find it already unlocked.
        Map("scene2")->set_isunlcok(false);
        Main::Sington()->GetUserData()->set_nowScene("scene1");
        Map("scene2")->set_money(500);
        Main::Sington()->GetUserData()->set_money(c.coins);
        Open();
        Card(1)->OnClick();
        // Buying only asks the question; coins and lock change when the dialog is answered with
        // yes.
        Card(1)->OnBuy();
        EXPECT_EQ(DialogText(), "Do you wanna unlock this MAP?");
        InfoWindowsCtrl::sington->OnYes();
        world.Step();
        EXPECT_EQ(Main::Sington()->GetUserData()->money(), c.bought ? 0 : c.coins);
        EXPECT_EQ(Map("scene2")->isunlcok(), c.bought);
        EXPECT_EQ(engine::Prefs::GetString("UserData_nowScene", ""), "scene2") << "chosen either way, by the tap";
        EXPECT_EQ(Card(1)->buyButton->activeSelf(), !c.bought);
        if (c.bought) {
            EXPECT_EQ(InfoWindowsCtrl::sington.get(), nullptr);
            EXPECT_FALSE(Preview()->lockImage->gameObject()->activeSelf());
            continue;
        }
        // With too few coins the first yes replaces the question by the shop offer, so the next
        // call of the same handler answers a different question.
        EXPECT_EQ(DialogText(), "Not enough cash!\nDo you wanna buy some?");
        // The way to the shop must not start before the offer itself is accepted.
        EXPECT_EQ(engine::GameObject::FindObjectOfType<ChangeScene>(), nullptr);
        InfoWindowsCtrl::sington->OnYes();
        world.Step();
        auto* change = engine::GameObject::FindObjectOfType<ChangeScene>();
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->loadName, "Shop");
    }
}

TEST_F(MapChoice, ShakeWithoutAChosenCardOnlyLogs) {
    // A SceneSelect on a bare object has no chosen card. The call must return with a plain log
    // line, not an error.
    engine::GameObject* go = world.Create("Select");
    auto* select = go->AddComponent<SceneSelect>();
    select->Sake();
    EXPECT_TRUE(world.log().Contains("SceneSelect: no map card is chosen to shake", engine::LogType::Log));
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    Open();
    // From here on the SceneSelect of the opened scene is meant, not the bare one created above.
    select = engine::GameObject::FindObjectOfType<SceneSelect>();
    engine::Transform* row = engine::GameObject::Find("Canvas/Cards/Content/Card_0/PriceRow")->transform();
    // Taken before the shake, because the row is scaled relative to this size and has to come back
    // to exactly it.
    const engine::Vector3 full = row->localScale();
    select->Sake();
    world.Step();
    EXPECT_EQ(row->localScale(), full * 0.5f) << "the chosen card's price pops";
    world.Advance(1.0);
    EXPECT_EQ(row->localScale(), full);
}

// The map set-up over code-built materials and sun.
class MapSetUp : public LevelWorld {
protected:
    // Builds the sun first and wakes the changer last. The set-up runs inside the final
    // activation, so a test can check the result without stepping the world.
    SceneChanger* Make(bool withSun) {
        if (withSun) {
            engine::GameObject* sun = world.Create("Directional light");
            light = sun->AddComponent<engine::Light>();
        }
        engine::GameObject* go = world.Create("SceneChanger");
        // Kept inactive while the component is added and its materials are filled in; on an active
        // object it would wake with empty slots.
        go->SetActive(false);
        auto* changer = go->AddComponent<SceneChanger>();
        // Walks over pointers to the fields so that the five slots are filled in place. The new
        // materials carry no texture, so one found later was set by the changer.
        for (auto* slot : {&changer->road, &changer->cliff, &changer->two, &changer->ground, &changer->bottom})
            *slot = std::make_shared<engine::Material>();
        go->SetActive(true);
        return changer;
    }
    // Loads through the shared cache, so the same path gives the same object and tests can compare
    // pointers. The result is null if nothing is loaded or it is not a texture.
    static std::shared_ptr<engine::Texture> Texture(const std::string& path) {
        return std::dynamic_pointer_cast<engine::Texture>(engine::ResourceCache::Current().LoadShared(path, typeid(engine::Texture)));
    }
    std::vector<std::string> Errors() { return world.log().Messages(engine::LogType::Error); }
    // Stays null when Make is called without a sun.
    engine::Light* light = nullptr;
};

TEST_F(MapSetUp, TheChosenMapDressesTheMaterialsTheSunAndTheSceneryIndex) {
    struct Case {
        const char* stored;
        int map;  // the map dressed, 1-based
        bool withSun;
        const char* error;
    };
    // Two plain maps, a stored name that falls back to map 1, and a scene without a sun, where the
    // materials and the index must still be set.
    for (Case c : {Case{"scene3", 3, true, nullptr}, Case{"scene6", 6, true, nullptr},
                   Case{"scene9", 1, true, "SceneChanger: the chosen map \"scene9\" is no map of the table; scene1 is used"},
                   Case{"scene2", 2, false, "SceneChanger: the scene has no \"Directional light\" with a light"}}) {
        SCOPED_TRACE(c.stored);
        // The log keeps growing over the passes, so the count up to here is remembered and only
        // later lines are compared.
        const size_t before = Errors().size();
        Main::Sington()->GetUserData()->set_nowScene(c.stored);
        // The index is static; -1 keeps the value of the previous pass from satisfying the check
        // below.
        SceneChanger::index = -1;
        SceneChanger* changer = Make(c.withSun);
        const std::string n = std::to_string(c.map);
        EXPECT_EQ(changer->road->mainTexture(), Texture("Skin/Road" + n));
        EXPECT_EQ(changer->cliff->mainTexture(), Texture("Skin/Cliff" + n));
        EXPECT_EQ(changer->two->mainTexture(), Texture("Skin/GroundTwo" + n));
        EXPECT_EQ(changer->ground->mainTexture(), Texture("Skin/Ground" + n));
        EXPECT_EQ(changer->bottom->mainTexture(), Texture("Skin/Bottom" + n));
        // Texture() gives null for a path that does not load, and null would equal an undressed
        // material, so the comparisons need this check.
        ASSERT_NE(changer->road->mainTexture(), nullptr);
        auto map = Map("scene" + n);
        EXPECT_EQ(SceneChanger::index, map->itemSkin());
        if (c.withSun) {
            EXPECT_FLOAT_EQ(light->intensity, map->light());
        }
        const std::vector<std::string> all = Errors();
        const std::vector<std::string> errors(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(errors, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        EXPECT_EQ(engine::Prefs::GetString("UserData_nowScene", ""), c.stored) << "the stored choice is left alone";
        // Destroyed at once, not at the end of a frame, because the next pass builds its own
        // objects in the same world. The last case depends on no earlier sun being left to find.
        engine::Object::DestroyImmediate(changer->gameObject());
        if (light) engine::Object::DestroyImmediate(light->gameObject());
        // Make sets this pointer only when it builds a sun. Kept, it would point to a destroyed
        // light in the last pass and be destroyed a second time.
        light = nullptr;
    }
}

TEST_F(MapSetUp, AMissingTextureKeepsThatMaterialAndSetsTheRest) {
    // Changes only the cliff path in the table record, so the other four materials of map 3 still
    // have textures to load.
    Map("scene3")->set_cliffTexture("Skin/NoSuchCliff");
    Main::Sington()->GetUserData()->set_nowScene("scene3");
    SceneChanger* changer = Make(true);
    // The material started without a texture, so keeping its texture means that it still has none.
    EXPECT_EQ(changer->cliff->mainTexture(), nullptr);
    EXPECT_EQ(changer->road->mainTexture(), Texture("Skin/Road3"));
    // The scenery index is set although one texture failed, so the failure does not cut the set-up
    // short.
    EXPECT_EQ(SceneChanger::index, 2);
    EXPECT_TRUE(world.log().Contains("SceneChanger: no texture \"Skin/NoSuchCliff\" for the material cliff; it keeps its texture",
                                     engine::LogType::Error));
}

}  // namespace
}  // namespace game::levels_test
