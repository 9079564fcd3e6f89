/*
 * Plays the shipped game from its menu to the purchase of the second map and judges what that
 * leaves behind. One test lets a script carry the run into the level and checks its road, light
 * and saved scene; the other kills the game around the purchase, then opens a new host on the same
 * folder and reads the saved values. That shared folder is the only link between the two hosts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "levels/mapchoice/SceneButton.h"
#include "levels/mapchoice/SceneChanger.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "tests/support/KillDuringPlay.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The shipped game from the menu, played by the map-choice script of the play suite.
class MapChoiceFlow : public ::testing::Test {
protected:
    GameHost::Options Options(const std::string& scriptFile, const engine::testing::TempFolder& folder) {
        GameHost::Options o = test_support::ShippedGame(folder);
        o.startScene = "Cover";
        o.scriptFile = scriptFile;
        return o;
    }
    ~MapChoiceFlow() override {
        // These are statics that outlive the host and would reach the next test. The body runs
        // before the members are destroyed, so the content root is reset while the data folder
        // still exists.
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
        Loading::loadName.clear();
    }
    static std::string PlayScript() { return std::string(CARPARK_SOURCE_DIR) + "/tests/play/map-choice.txt"; }
    template <class T>
    static std::shared_ptr<T> Shared(const std::string& path) {
        return std::dynamic_pointer_cast<T>(engine::ResourceCache::Current().LoadShared(path, typeid(T)));
    }
    engine::testing::TempFolder data;
    engine::LogCapture log;
};

TEST_F(MapChoiceFlow, TheLevelAfterBuyingTheSecondMapWearsItsLook) {
    GameHost host(Options(PlayScript(), data));
    ASSERT_TRUE(host.ok());
    // Up to 1200 single frames, or 20 s of game time; the loop stops in the frame the level
    // appears, and the assertion below tells arrival from running out.
    for (int i = 0; i < 1200 && engine::SceneManager::GetActiveScene().name() != "ingame"; ++i) host.Run(1, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "ingame");
    host.Run(120, 1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::GetString("UserData_nowScene", ""), "scene2");

    auto road = Shared<engine::Material>("LevelMat/Asphalt");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->mainTexture(), Shared<engine::Texture>("Skin/Road2"));
    // Two null textures would also compare equal, so the check above needs this one.
    EXPECT_NE(road->mainTexture(), nullptr);
    // The level's own lot is drawn with that very material.
    engine::MeshRenderer* lot = nullptr;
    for (engine::MeshRenderer* r : engine::GameObject::FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject()->name() == "Lot") lot = r;
    ASSERT_NE(lot, nullptr);
    ASSERT_FALSE(lot->sharedMaterials().empty());
    EXPECT_EQ(lot->sharedMaterials()[0], road);
    engine::GameObject* sun = engine::GameObject::Find("Directional light");
    ASSERT_NE(sun, nullptr);
    EXPECT_FLOAT_EQ(sun->GetComponent<engine::Light>()->intensity, 0.95f);
    EXPECT_EQ(SceneChanger::index, 1);
    for (const std::string& e : test_support::ErrorsBesidesSceneSwitches(log))
        if (!test_support::IsOfflinePromotionLine(e)) ADD_FAILURE() << e;
}

// Kills the game with the second map bought on the map choice, inside a frame that either
// ends before the kill or never ends.
bool KillDuringPurchase(const GameHost::Options& options, bool letTheFrameEnd) {
    return test_support::KillDuringPlay(options, [letTheFrameEnd](GameHost& host) {
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name() != "SceneSelect"; ++i) host.Run(1, 1.0 / 60.0);
        host.Run(2, 1.0 / 60.0);
        engine::GameObject* go = engine::GameObject::Find("Canvas/Cards/Content/Card_1");
        SceneButton* card = go ? go->GetComponent<SceneButton>() : nullptr;
        // If the loop ran out before the scene came there is no card; 2 is returned instead of 0
        // and nothing is bought.
        if (!card) return 2;
        card->BuyYes();
        if (letTheFrameEnd) host.Run(1, 1.0 / 60.0);
        return 0;
    });
}

TEST_F(MapChoiceFlow, AGameKilledAroundTheMapPurchaseKeepsTheCoinsAndTheMapTogether) {
    const std::string toTheMapChoice = data / "to-map-choice.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is on disk
    // before a host reads it.
    std::ofstream(toTheMapChoice) << "0.3 tapobject Canvas/Play\n";
    for (bool frameEnds : {true, false}) {
        SCOPED_TRACE(frameEnds);
        // A new folder for each round, or the purchase saved in the first would still be there in
        // the second.
        engine::testing::TempFolder folder;
        ASSERT_TRUE(KillDuringPurchase(Options(toTheMapChoice, folder), frameEnds));
        GameHost reopened(Options("", folder));
        // The defaults stand for a value that was not saved. With the frame ended the three read
        // 1, 0 and "scene2"; without it -1, -1 and "none". A mix, such as coins spent but no map,
        // fails.
        EXPECT_EQ(engine::Prefs::GetInt("scene2_isunlcok", -1), frameEnds ? 1 : -1);
        EXPECT_EQ(engine::Prefs::GetInt("UserData_money", -1), frameEnds ? 0 : -1);
        EXPECT_EQ(engine::Prefs::GetString("UserData_nowScene", "none"), frameEnds ? "scene2" : "none");
    }
}

}  // namespace
}  // namespace game
