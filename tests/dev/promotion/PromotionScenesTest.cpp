#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "app/GameTypes.h"
#include "dev/promotion/MedaiPlayerTestDemo.h"
#include "dev/promotion/PromotSystemDemo.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestInput.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKBannerAdComponent.h"
#include "services/SDKManager.h"
#include "shell/scenes/ChangeScene.h"
#include "tests/support/GameServerLink.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"
#include "tests/support/ShippedGame.h"
#include "platform/ui/Button.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {
namespace {

const std::string kContent = std::string(CARPARK_SOURCE_DIR) + "/content";
const char* const kScenes[] = {"PromotSystemDemo", "LogApplicationPath", "MedaiPlayerTestDemo"};

// The promotion benches of the development host, opened as `carpark-dev --scene NAME` opens
// them, against the local promotion server, with the mediation network filling nothing.
class PromotionScenes : public ::testing::Test {
protected:
    PromotionScenes() {
        SDKManager::firstInit = true;
        CorvaneAdsManagers::firstInit = true;
        PromotSystem::PromotSystemManagers::firstInit = true;
        PromotMoreGamesList::cachePreReadyToShow = false;
    }
    void Open(const char* scene) {
        ASSERT_TRUE(server.ok()) << server.error();
        GameHost::Options options = test_support::ShippedGame(data);
        options.startScene = scene;
        AddDevelopmentContent(options);
        host = std::make_unique<GameHost>(options);
        ASSERT_TRUE(host->ok());
        test_support::ConnectGameTo(server);
        auto& ads = engine::AdMediationSdk::Current().settings();
        ads.banner.fill = ads.interstitial.fill = ads.rewardedVideo.fill = false;
        Run(0.1);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
    }
    void Run(double seconds) { host->Run(static_cast<int>(seconds * 60), 1.0 / 60.0); }
    // Frames until `done`, waiting on the network between them, for at most `seconds` of wall time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        return test_support::RunFramesUntil([&] { host->Run(1, 1.0 / 60.0); }, done, seconds);
    }
    static void Tap(const char* path) { ASSERT_TRUE(engine::UiTestInput::TapNamed(path)) << path; }
    template <class T>
    static T* Find(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The bodies the server was sent on the path, oldest first.
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> bodies;
        for (const auto& r : server.Requests())
            if (r["path"] == path) bodies.push_back(r["body"].get<std::string>());
        return bodies;
    }
    ~PromotionScenes() override {
        host.reset();
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
    }
    test_support::LocalPromotionServer server;
    engine::testing::TempFolder data;
    engine::LogCapture log;
    std::unique_ptr<GameHost> host;
};

// The storage bench copies the sample clip and both pictures into the cache; the video bench
// lists the clip there, plays it (size and frames in its state text) and applies the mute
// switch, the speed cycle and the loop flip to the player.
TEST_F(PromotionScenes, TheClipCopiedIntoTheCachePlaysOnTheVideoBench) {
    Open("LogApplicationPath");
    Tap("Canvas/CacheItems");
    Run(1);
    for (const char* name : {"demo_clip.mp4", "demo_icon.png", "demo_banner.png"})
        EXPECT_TRUE(std::filesystem::exists(PromotSystem::PromotCache::GetCacheFullPath(name))) << name;
    auto* info = Find<engine::InputField>("Canvas/Info");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->text().find("End ToCache Item Count:3"), std::string::npos) << info->text();

    engine::SceneManager::LoadScene("MedaiPlayerTestDemo");
    Run(0.2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "MedaiPlayerTestDemo");
    auto* demo = engine::GameObject::FindObjectOfType<MedaiPlayerTestDemo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_EQ(demo->videoFiles, std::vector<std::string>{"demo_clip.mp4"});
    EXPECT_EQ(Find<engine::Text>("Canvas/File0/Text")->text, "demo_clip.mp4");
    EXPECT_EQ(Find<engine::Text>("Canvas/File1/Text")->text, "Null");

    Tap("Canvas/File0");
    Run(1);
    engine::VideoPlayer* player = demo->scrMedia.get();
    ASSERT_TRUE(player->isPlaying()) << demo->stateInfoText->text;
    const std::string state = demo->stateInfoText->text;
    EXPECT_NE(state.find("Size:320x180"), std::string::npos) << state;
    EXPECT_NE(state.find("Texture:320.180"), std::string::npos) << state;
    EXPECT_NE(state.find("/30"), std::string::npos) << state;
    EXPECT_NE(state.find("Playing:True"), std::string::npos) << state;

    Tap("Canvas/Mute");
    Run(0.1);
    EXPECT_TRUE(player->GetTargetAudioSource(0)->mute);
    EXPECT_EQ(demo->infoText->text, " -> mute :True");
    Tap("Canvas/NextSpeed");
    Run(0.1);
    Tap("Canvas/Loop");
    Run(0.1);
    EXPECT_EQ(player->playbackSpeed(), 2.0f);
    EXPECT_TRUE(player->isLooping);
    Tap("Canvas/Pause");
    Run(0.1);
    EXPECT_FALSE(player->isPlaying());
    Tap("Canvas/Play");
    Run(0.1);
    EXPECT_TRUE(player->isPlaying());
}

// A bundle or platform picked on the demo starts the manager again: the server is asked with
// the new values. A size that is no banner type only logs the dropdown's error; an added
// bundle joins the list once and the choice stays.
TEST_F(PromotionScenes, TheDemoRestartsTheManagerWithThePickedBundleAndPlatform) {
    Open("PromotSystemDemo");
    ASSERT_TRUE(RunUntil([&] { return !Bodies("/game/promote/enable").empty(); }, 10));
    Run(1.2);  // the widgets are filled a second after the first frame
    auto* bundle = Find<DropDownItem>("Canvas/Bundle");
    auto* platform = Find<DropDownItem>("Canvas/Platform");
    ASSERT_TRUE(bundle && platform);
    EXPECT_EQ(bundle->Value(), "com.example.carpark");
    EXPECT_EQ(platform->Value(), "Android");

    auto asked = [&](const std::string& body) {
        return RunUntil([&] { return !Bodies("/game/promote/enable").empty() && Bodies("/game/promote/enable").back() == body; }, 10);
    };
    bundle->set_Value("com.example.towtruck");
    EXPECT_TRUE(asked(R"({"bundle":"com.example.towtruck","platform":"0"})"));
    platform->set_Value("IOS");
    EXPECT_TRUE(asked(R"({"bundle":"com.example.towtruck","platform":"1"})"));

    auto* size = Find<DropDownItem>("Canvas/Size");
    auto* demo = engine::GameObject::FindObjectOfType<PromotSystemDemo>();
    ASSERT_TRUE(size && demo);
    const auto sizeBefore = demo->bannerAdItem->ShowOption.Size;
    size->Init({"SmartBanner", "Banner", "Huge"}, "SmartBanner");
    log.Clear();
    size->set_Value("Huge");
    Run(0.1);
    const auto errors = log.Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << errors[0];
    EXPECT_NE(errors[0].find("Parse Value(Huge)"), std::string::npos) << errors[0];
    EXPECT_EQ(demo->bannerAdItem->ShowOption.Size, sizeBefore);

    Find<engine::InputField>("Canvas/BundleText")->set_text("com.example.digger");
    Tap("Canvas/AddBundle");
    Run(0.1);
    Tap("Canvas/AddBundle");
    Run(0.1);
    EXPECT_EQ(bundle->itemList,
              (std::vector<std::string>{"com.example.carpark", "com.example.towtruck", "com.example.digger"}));
    EXPECT_EQ(bundle->Value(), "com.example.towtruck");
}

// With the mediation network filling nothing, the demo's banner is the house one: it follows
// the size and edge picked, and goes when hidden; the interstitial button shows the house one.
TEST_F(PromotionScenes, TheDemoShowsTheHouseBannerAndInterstitialWhenNothingFills) {
    using PromotSystem::PromotSystemManagers;
    Open("PromotSystemDemo");
    Run(1.2);
    Tap("Canvas/ShowBanner");
    ASSERT_TRUE(RunUntil([] { return PromotSystemManagers::IsInShowingBanner(); }, 20)) << "no house banner";
    struct Case {
        const char* size;
        const char* edge;
        PromotSystem::PromotBannerType type;
        PromotSystem::PromotBannerPosition position;
    };
    for (const Case& c : {Case{"Banner", "Top", PromotSystem::PromotBannerType::Banner, PromotSystem::PromotBannerPosition::Top},
                          Case{"SmartBanner", "Bottom", PromotSystem::PromotBannerType::SmartBanner,
                               PromotSystem::PromotBannerPosition::Botton}}) {
        SCOPED_TRACE(std::string(c.size) + " " + c.edge);
        Find<DropDownItem>("Canvas/Size")->set_Value(c.size);
        Find<DropDownItem>("Canvas/Edge")->set_Value(c.edge);
        ASSERT_TRUE(RunUntil(
            [&] {
                const auto& o = PromotSystemManagers::preBannerShowOptions;
                return PromotSystemManagers::IsInShowingBanner() && o.Size == c.type && o.Position == c.position;
            },
            10));
    }
    Tap("Canvas/HideBanner");
    ASSERT_TRUE(RunUntil([] { return !PromotSystemManagers::IsInShowingBanner(); }, 5));

    PromotSystemManagers* manager = PromotSystemManagers::_instance.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(RunUntil([] { return SDKManager::instance && SDKManager::instance->IsInterstitialHouseAdReady(); }, 20));
    Tap("Canvas/Interstitial");
    ASSERT_TRUE(RunUntil([&] { return manager->InShowingInterstitalTypePromotItem(); }, 5));
}

// The mail button opens only a mail to a plain address; the list tries end in a tip saying
// whether the dialog showed.
TEST_F(PromotionScenes, OnlyAPlainMailOpensAndTheListTriesEndInATip) {
    Open("PromotSystemDemo");
    Run(1.2);
    auto* head = Find<engine::InputField>("Canvas/MailHead");
    auto* mail = Find<engine::InputField>("Canvas/Mail");
    ASSERT_TRUE(head && mail);
    struct Case {
        const char* head;
        const char* address;
        bool opens;
    };
    for (const Case& c : {Case{"mailto:", "player@example.com", true}, Case{"javascript:", "alert(1)", false},
                          Case{"file:", "///etc/passwd", false}, Case{"mailto:", "a@b.c?subject=hi", false},
                          Case{"mailto:", "a@b.c&cc=x@y.z", false}, Case{"mailto:", "a b@c.d", false},
                          Case{"mailto:", "nobody", false}}) {
        SCOPED_TRACE(std::string(c.head) + c.address);
        const size_t opened = engine::Application::openedURLs().size();
        head->set_text(c.head);
        mail->set_text(c.address);
        log.Clear();
        Tap("Canvas/SendEmail");
        Run(0.1);
        EXPECT_TRUE(log.Contains(std::string("SendEmail:") + c.head + c.address + " --> Time "));
        EXPECT_EQ(engine::Application::openedURLs().size(), opened + (c.opens ? 1 : 0));
        EXPECT_EQ(log.Contains("Application.OpenMailTo: refused", engine::LogType::Error), !c.opens);
    }
    EXPECT_EQ(engine::Application::openedURLs().back(), "mailto:player@example.com");

    Tap("Canvas/ListShowNow");
    ASSERT_TRUE(RunUntil(
        [] {
            return MessageBox::_instance && MessageBox::_instance->messageText &&
                   MessageBox::_instance->messageText->text.rfind("Show MoreGameList", 0) == 0;
        },
        15));
    const std::string tip = MessageBox::_instance->messageText->text;
    EXPECT_TRUE(tip == "Show MoreGameList With forceTimeOut:True Success" ||
                tip == "Show MoreGameList With forceTimeOut:True Fail")
        << tip;
    EXPECT_TRUE(log.Contains("MoreGameList_ShowAndCheck,  forceTimeOutTrue", engine::LogType::Error));
    // The tip's OK closes it.
    ASSERT_TRUE(MessageBox::_instance->okButton);
    ASSERT_TRUE(engine::UiTestInput::Tap(MessageBox::_instance->okButton->gameObject()));
    Run(1);
    EXPECT_TRUE(!MessageBox::_instance || !MessageBox::_instance->gameObject()->activeInHierarchy());
}

// Without a list dialog the list tries stop at their error line.
TEST(PromotionDemo, WithoutAListDialogTheTriesStopAtTheirErrorLine) {
    engine::testing::World world;
    engine::testing::TempFolder empty;  // content without the dialog's template
    engine::Content::SetRoot(empty.path().string());
    auto* demo = world.Create("Demo")->AddComponent<PromotSystemDemo>();
    PromotMoreGamesList::instance = nullptr;
    demo->MoreGameList_ShowWithDelay();
    engine::Content::SetRoot({});
    int absent = 0;
    for (const auto& line : world.log().Messages(engine::LogType::Error)) {
        absent += line.rfind("Null Promot MoreGames List", 0) == 0;
        EXPECT_EQ(line.find("MoreGamesList_InitWithCheckTimeout"), std::string::npos) << line;
        EXPECT_EQ(line.find("MoreGameList_ShowAndCheck"), std::string::npos) << line;
    }
    EXPECT_EQ(absent, 2);
}

// The shipped game knows none of the benches: no type of the game's registry, no scene of
// its build list, no shipped file names them.
TEST(PromotionBenches, TheShippedGameKnowsNoneOfThem) {
    engine::TypeRegistry game;
    engine::RegisterCoreTypes(game);
    RegisterGameTypes(game);
    std::string shipped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kContent)) {
        if (!entry.is_regular_file() || entry.path().string().rfind(kContent + "/dev/", 0) == 0) continue;
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        shipped.append(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(shipped.empty());
    for (const char* name : kScenes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(game.Find(name), nullptr);
        EXPECT_EQ(shipped.find(std::string("\"") + name + "\""), std::string::npos);
    }
}

}  // namespace
}  // namespace game
