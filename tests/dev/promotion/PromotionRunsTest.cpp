#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "dev/promotion/MedaiPlayerTestDemo.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/windows/PromotBanner.h"
#include "promotion/windows/PromotDetailFillItem.h"
#include "promotion/windows/PromotInterstital.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKManager.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/support/GameServerLink.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/ShippedGame.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {
namespace {

using PromotSystem::PromotDetailFillItem;
using PromotSystem::PromotSystemManagers;

const std::string kSource = CARPARK_SOURCE_DIR;

engine::Color32 MiddleOf(const engine::Texture2D& texture) {
    return texture.GetPixel32(texture.width() / 2, texture.height() / 2);
}

// The middle pixel of each game's icon on the local promotion server, by the game's name
// (each fixture icon has colours of its own).
std::map<std::string, engine::Color32> ServedIcons() {
    const std::string fixtures = kSource + "/server/fixtures/";
    std::ifstream in(fixtures + "catalog.json");
    const nlohmann::json catalog = nlohmann::json::parse(in);
    std::map<std::string, engine::Color32> icons;
    for (const auto& game : catalog["games"])
        for (const auto& resource : game["resources"]) {
            if (resource["resource_type"] != 0) continue;
            std::ifstream file(fixtures + "files/" + resource["file"].get<std::string>(), std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
            engine::Texture2D icon(1, 1);
            if (icon.LoadImage(bytes)) icons[game["name"]] = MiddleOf(icon);
        }
    return icons;
}

// A run of the development host as `carpark-dev --scene SCENE --script FILE` starts one, in
// this process so that the promotion client talks to the test's server and the test can watch
// the screens while the script (from tests/play/) taps and types. Nothing fills from the
// mediation network, so every banner and interstitial is a house one.
class DevRun {
public:
    DevRun(const engine::testing::TempFolder& data, const test_support::LocalPromotionServer& server,
           const std::string& scene, const std::string& script) {
        SDKManager::firstInit = true;
        CorvaneAdsManagers::firstInit = true;
        PromotSystemManagers::firstInit = true;
        PromotMoreGamesList::cachePreReadyToShow = false;
        GameHost::Options options = test_support::ShippedGame(data);
        options.startScene = scene;
        options.scriptFile = kSource + "/tests/play/" + script;
        AddDevelopmentContent(options);
        host_ = std::make_unique<GameHost>(options);
        test_support::ConnectGameTo(server);
        auto& ads = engine::AdMediationSdk::Current().settings();
        ads.banner.fill = ads.interstitial.fill = ads.rewardedVideo.fill = false;
    }
    ~DevRun() {
        host_.reset();
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    bool ok() const { return host_->ok(); }

    // Plays the script to its last event and `tail` seconds more, calling `watch` after each
    // frame. While a transfer is under way a frame waits up to 50 ms of wall time for its news,
    // so game time barely moves until the server answers, however busy the machine: a script's
    // waits for the server hold on a loaded machine too. False when the script has not played
    // out within `realSeconds` of wall time.
    bool Play(const std::function<void()>& watch, double tail = 1.0, double realSeconds = 120.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        const engine::ScriptedInput* script = engine::InputSystem::Current().script();
        long tailFrames = static_cast<long>(tail * 60);
        while (tailFrames > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::WebRequestSystem::Current().WaitForActivity(50);
            host_->Run(1, 1.0 / 60.0);
            watch();
            if (!script || script->finished()) --tailFrames;
        }
        return true;
    }

private:
    std::unique_ptr<GameHost> host_;
};

// Runs against one server on a data folder of the test's own, every line logged kept.
class PromotionRuns : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.ok()) << server.error(); }
    test_support::LocalPromotionServer server;
    engine::testing::TempFolder data;
    engine::LogCapture log;
};

template <class T>
T* Find(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// The demo against the server: the house banner in both sizes at both edges and hidden, the
// house interstitial, the list dialog holding the server's games and ending in its tip, mails
// with a "javascript:" and a "file:" head refused and a plain one opened, then a bundle and a
// platform picked, each starting the manager again, and a typed bundle added once.
TEST_F(PromotionRuns, TheDemoShowsTheHouseWindowsWithTheServersGamesAndOpensOnlyAPlainMail) {
    DevRun run(data, server, "PromotSystemDemo", "dev-promotion-demo.txt");
    ASSERT_TRUE(run.ok());

    const std::map<std::string, engine::Color32> served = ServedIcons();
    ASSERT_GE(served.size(), 3u);
    std::vector<std::string> banners;  // "SIZE EDGE" of the banner on screen, "none" when gone, as it changed
    std::set<std::string> interstitialGames;
    std::set<std::string> listedGames;  // shown in the list dialog with their own icons
    std::set<std::string> wrongIcons;
    std::vector<std::string> tips;
    std::vector<std::string> bundles;
    ASSERT_TRUE(run.Play([&] {
        PromotSystemManagers* manager = PromotSystemManagers::_instance.get();
        std::string banner = "none";
        auto* window = manager ? dynamic_cast<PromotSystem::PromotBanner*>(manager->currentPromotBannerItem.get()) : nullptr;
        if (PromotSystemManagers::IsInShowingBanner() && window && window->detailItem) {
            const auto corners = window->detailItem->rectTransform()->GetWorldCorners();
            const bool top = window->nowPosition == PromotSystem::PromotBannerPosition::Top;
            const float edge = top ? corners[1].y : corners[0].y;
            const float expected = top ? static_cast<float>(engine::Screen::height()) : 0.0f;
            banner = std::string(window->nowType == PromotSystem::PromotBannerType::Banner ? "Banner" : "SmartBanner") +
                     (top ? " Top" : " Bottom") + (std::abs(edge - expected) < 0.5f ? "" : " off its edge");
        }
        if (banners.empty() || banners.back() != banner) banners.push_back(banner);

        if (manager && manager->InShowingInterstitalTypePromotItem())
            if (auto* shown = dynamic_cast<PromotSystem::PromotInterstital*>(manager->currentPromotInterstital.get()))
                if (shown->detailItem && shown->detailItem->gameInfo && shown->detailItem->imageInfos[0].image->sprite)
                    interstitialGames.insert(shown->detailItem->gameInfo->name);

        PromotMoreGamesList* list = PromotMoreGamesList::instance.get();
        if (list && list->InShowingPromotMoregameList())
            for (PromotDetailFillItem* view : list->GetComponentsInChildren<PromotDetailFillItem>())
                if (const auto& icon = view->imageInfos[0].image->sprite; icon && view->gameInfo && view->gameName) {
                    EXPECT_EQ(view->gameName->text, view->gameInfo->name);
                    listedGames.insert(view->gameName->text);
                    const auto own = served.find(view->gameName->text);
                    if (own == served.end() || !(MiddleOf(*icon->texture()) == own->second))
                        wrongIcons.insert(view->gameName->text);
                }

        if (MessageBox::_instance && MessageBox::_instance->gameObject()->activeInHierarchy() &&
            MessageBox::_instance->messageText) {
            const std::string& tip = MessageBox::_instance->messageText->text;
            if (tips.empty() || tips.back() != tip) tips.push_back(tip);
        }
    }, 2.0)) << "the script did not play out";

    // Each pick shows the banner in the new size or at the new edge (a change hides it for a
    // frame or so first), and the hide takes it away.
    std::vector<std::string> shown;
    for (const auto& b : banners)
        if (b != "none" && (shown.empty() || shown.back() != b)) shown.push_back(b);
    EXPECT_EQ(shown, (std::vector<std::string>{"SmartBanner Bottom", "Banner Bottom", "Banner Top", "SmartBanner Top",
                                               "SmartBanner Bottom"}))
        << ::testing::PrintToString(banners);
    EXPECT_EQ(banners.back(), "none");

    ASSERT_EQ(interstitialGames.size(), 1u) << "the house interstitial showed a game with its picture";
    EXPECT_TRUE(served.contains(*interstitialGames.begin())) << *interstitialGames.begin();
    EXPECT_GE(listedGames.size(), 3u) << ::testing::PrintToString(listedGames);
    EXPECT_TRUE(wrongIcons.empty()) << "not the game's own icon: " << ::testing::PrintToString(wrongIcons);
    EXPECT_NE(std::find(tips.begin(), tips.end(), "Show MoreGameList With forceTimeOut:False Success"), tips.end())
        << ::testing::PrintToString(tips);
    EXPECT_FALSE(MessageBox::_instance && MessageBox::_instance->gameObject()->activeInHierarchy())
        << "the tip's OK closed it";

    EXPECT_TRUE(log.Contains("Application.OpenMailTo: refused javascript:alert(1)", engine::LogType::Error));
    EXPECT_TRUE(log.Contains("Application.OpenMailTo: refused file:///etc/passwd", engine::LogType::Error));
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"mailto:player@example.com"});

    auto* bundle = Find<DropDownItem>("Canvas/Bundle");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->itemList,
              (std::vector<std::string>{"com.example.carpark", "com.example.towtruck", "com.example.digger"}));
    EXPECT_EQ(bundle->Value(), "com.example.towtruck");
    for (const auto& r : server.Requests())
        if (r["path"] == "/game/promote/enable") bundles.push_back(r["body"].get<std::string>());
    ASSERT_GE(bundles.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(bundles.end() - 2, bundles.end()),
              (std::vector<std::string>{R"({"bundle":"com.example.towtruck","platform":"0"})",
                                        R"({"bundle":"com.example.towtruck","platform":"1"})"}));
}

// The storage bench copies the sample clip and the pictures into the cache; a later run of the
// video bench on the same data lists the clip there, plays it (its size and frames in the state
// text) and takes the mute switch, the speed cycle and the loop flip.
TEST_F(PromotionRuns, TheClipCopiedIntoTheCachePlaysOnTheVideoBench) {
    {
        DevRun run(data, server, "LogApplicationPath", "dev-app-paths.txt");
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(run.Play([] {}));
        for (const char* name : {"demo_clip.mp4", "demo_icon.png", "demo_banner.png"})
            EXPECT_TRUE(std::filesystem::exists(PromotSystem::PromotCache::GetCacheFullPath(name))) << name;
        auto* info = Find<engine::InputField>("Canvas/Info");
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->text().find("End ToCache Item Count:3"), std::string::npos) << info->text();
    }

    DevRun run(data, server, "MedaiPlayerTestDemo", "dev-media-player.txt");
    ASSERT_TRUE(run.ok());
    std::vector<float> speeds;
    std::string playingState;
    ASSERT_TRUE(run.Play([&] {
        auto* demo = engine::GameObject::FindObjectOfType<MedaiPlayerTestDemo>();
        if (!demo || !demo->scrMedia) return;
        const float speed = demo->scrMedia->playbackSpeed();
        if (demo->scrMedia->isPlaying() && (speeds.empty() || speeds.back() != speed)) speeds.push_back(speed);
        if (demo->scrMedia->isPlaying() && demo->stateInfoText) playingState = demo->stateInfoText->text;
    }));
    auto* demo = engine::GameObject::FindObjectOfType<MedaiPlayerTestDemo>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->videoFiles, std::vector<std::string>{"demo_clip.mp4"});
    EXPECT_EQ(Find<engine::Text>("Canvas/File0/Text")->text, "demo_clip.mp4");
    EXPECT_EQ(Find<engine::Text>("Canvas/File1/Text")->text, "Null");
    for (const char* part : {"Size:320x180", "Texture:320.180", "/30", "Playing:True"})
        EXPECT_NE(playingState.find(part), std::string::npos) << part << " in " << playingState;
    engine::VideoPlayer* player = demo->scrMedia.get();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->GetTargetAudioSource(0)->mute);
    EXPECT_EQ(demo->infoText->text, " -> mute :True");
    EXPECT_EQ(speeds, (std::vector<float>{1.0f, 2.0f, 4.0f, 0.5f}));
    EXPECT_TRUE(player->isLooping);
}

}  // namespace
}  // namespace game
