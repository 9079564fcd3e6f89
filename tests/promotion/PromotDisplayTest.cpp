/*
 * Checks which promoted games the manager offers and which windows it shows when no server can be
 * reached. Tests build game records in code, put them in the manager's candidate lists and mark
 * files as downloaded; a readiness call then moves games into ready lists or starts downloads, and
 * the pick and show calls draw on the result. The fixture installs its manager as the static
 * instance, because banner locks and the wanted flag are reached through static members. No test
 * steps the world, since the manager's first frame would begin talking to a server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/ServerConnector.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace game::PromotSystem {
namespace {

using engine::LogType;
using State = PromotResourceInfoLoaderState;
using T = PromotResourceType;
using test_support::PromotFixtureGames;

// Stands in for a house window: the manager's generic steps activate, hide and destroy it.
struct Window : engine::Behaviour {};

// A manager that never reaches a server (its first frame is not run), with promotion on.
class PromotDisplay : public ::testing::Test {
protected:
    // The data path is set before the manager is created, so it already points at the temporary
    // folder when the manager first needs it. The instance pointer, the wanted flag and the banner
    // options are static and would carry over from an earlier test, so they are set afresh here.
    // The fixed seed makes the random picks repeatable.
    PromotDisplay() {
        PromotDebug::SetDebug(false);
        engine::Application::SetPersistentDataPath(data.path().string());
        m = PromotFixtureGames::OfflineManager(world);
        PromotSystemManagers::_instance = m;
        PromotSystemManagers::isBannerWantShowNow = false;
        PromotSystemManagers::preBannerShowOptions = PromotBannerShowOptions();
        engine::Random::InitState(7);
    }
    // This body runs before the members are destroyed, so the static pointer is cleared while the
    // manager still exists and no later code finds a dangling one.
    ~PromotDisplay() override {
        PromotSystemManagers::_instance = nullptr;
        PromotSystemManagers::isBannerWantShowNow = false;
    }

    engine::Ref<engine::Behaviour> NewWindow(const std::string& name, bool active = true) {
        engine::GameObject* o = world.Create(name);
        o->SetActive(active);
        return engine::Ref<engine::Behaviour>(o->AddComponent<Window>());
    }
    PromotFixtureGames::GamePtr Game(const std::string& id, const std::vector<T>& types) {
        return PromotFixtureGames::Game(id, types);
    }
    void Cache(const PromotFixtureGames::GamePtr& game) { PromotFixtureGames::Cache(m->loadQueue, *game); }
    // Looks a loader up without creating one: the false argument makes the queue return null when
    // the resource has none, which is also what the Cache helper relies on. A loader therefore
    // means that a download was started or that the file was marked as cached.
    bool HasLoader(const PromotFixtureGames::GamePtr& game, T type) {
        return m->loadQueue.GetResourceLoader(false, game->GetResource(type, false)) != nullptr;
    }

    // Declared before the world so that the folder is removed only after the world and its objects
    // are gone.
    engine::testing::TempFolder data;
    engine::testing::World world;
    PromotSystemManagers* m = nullptr;
};

TEST_F(PromotDisplay, PicksAvoidTheGameJustShownUnlessItIsTheOnlyOne) {
    const auto a = Game("1", {T::Icon}), b = Game("2", {T::Icon}), c = Game("3", {T::Icon});
    struct Case {
        const char* name;
        PromotGameList ready;
        std::vector<std::string> shown;  // ten rotations, each avoiding the one before
    };
    // The first game counts as just shown when the rotation begins. With two ready games only the
    // second is left to pick, then only the first, which gives 2, 1, 2, 1. With a single ready
    // game, avoiding it would leave nothing, so the rule gives way and it repeats.
    const std::vector<Case> cases = {
        {"one ready game repeats", {a}, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
        {"two alternate", {a, b}, {"2", "1", "2", "1", "2", "1", "2", "1", "2", "1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> shown;
        PromotSystemManagers::GamePtr last = a;
        for (int i = 0; i < 10; ++i) {
            last = PromotSystemManagers::GetRandomGamsInfo(k.ready, last);
            shown.push_back(last ? last->game_id : "none");
        }
        EXPECT_EQ(shown, k.shown);
    }
    // An empty ready list yields null, whatever game is to be avoided, so callers have to test the
    // result.
    EXPECT_EQ(PromotSystemManagers::GetRandomGamsInfo({}, a), nullptr);

    // Of three, the draw r in [0, 200) takes entry r mod 2 of the two left: the seeded
    // sequence is the same twice, and never the game avoided.
    auto draws = [&] {
        // Reseeding on each call is what lets two runs be compared; without it the second run
        // would continue the first one's sequence.
        engine::Random::InitState(11);
        std::vector<std::string> ids;
        for (int i = 0; i < 12; ++i) ids.push_back(PromotSystemManagers::GetRandomGamsInfo({a, b, c}, b)->game_id);
        return ids;
    };
    const auto first = draws();
    EXPECT_EQ(draws(), first);
    EXPECT_EQ(std::count(first.begin(), first.end(), "2"), 0);
    EXPECT_GT(std::count(first.begin(), first.end(), "1"), 0);
    EXPECT_GT(std::count(first.begin(), first.end(), "3"), 0);
}

TEST_F(PromotDisplay, ReadyListsHoldOnlyGamesWhoseFilesAreCached) {
    m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    const auto cached = Game("1", {T::Icon, T::InterstitialHouseAd});
    const auto loading = Game("2", {T::Icon, T::InterstitialHouseAd});
    Cache(cached);
    // The game still loading comes first, so a ready list holding just "1" shows that the scan
    // passed over it and went on to the cached one.
    m->promotGames = m->promotInterstitialGames = {loading, cached};

    EXPECT_TRUE(m->IsPromotInterstitialReady());
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotInterstitialResourceReadyGames), std::vector<std::string>{"1"});
    EXPECT_TRUE(HasLoader(loading, T::InterstitialHouseAd)) << "the readiness test starts the download";
    // With no game to avoid, any ready game may be drawn, and ten draws make it unlikely that a
    // wrongly listed one stays hidden.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m->GetPromotInterstitialInfo(nullptr), cached);
    // Without requiring readiness a kind with nothing ready offers any candidate.
    m->promotInterstitialResourceReadyGames.clear();
    m->promotInterstitialGames = {loading};
    // The only candidate is still downloading and the ready list is empty, so insisting on
    // readiness leaves nothing to pick.
    EXPECT_EQ(m->GetPromotInterstitialInfo(true, nullptr), nullptr);
    EXPECT_EQ(m->GetPromotInterstitialInfo(false, nullptr), loading);

    // The first games of the promoted list: the count test stops at the first one not ready.
    EXPECT_TRUE(m->IsPromotResourceReady(0, {T::InterstitialHouseAd}));
    // The promoted list is still loading, then cached, so asking for two fails at its first entry.
    // Once the order is reversed, asking for one succeeds because the loading game is not reached.
    // A count of zero or below asks for nothing and is met at once.
    EXPECT_FALSE(m->IsPromotResourceReady(2, {T::InterstitialHouseAd}));
    m->promotGames = {cached, loading};
    EXPECT_TRUE(m->IsPromotResourceReady(1, {T::InterstitialHouseAd}));
    EXPECT_TRUE(m->IsPromotResourceReady(-3, {T::Icon}));
}

// The limit applies to starting downloads, not to looking: games 0 to 4 get a loader, 5 to 7 do
// not, yet every candidate is still examined for a file that is already there.
TEST_F(PromotDisplay, OnlyTheFirstFiveCandidatesStartDownloads) {
    m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    PromotGameList games;
    for (int i = 0; i < 8; ++i) games.push_back(Game(std::to_string(i), {T::InterstitialHouseAd}));
    m->promotGames = m->promotInterstitialGames = games;

    EXPECT_FALSE(m->IsPromotInterstitialReady());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(HasLoader(games[i], T::InterstitialHouseAd), i < 5) << i;

    // A later candidate counts once its file is there, without a download of its own.
    Cache(games[7]);
    EXPECT_TRUE(m->IsPromotInterstitialReady());
    // Game 7 lies beyond the limit but is listed because its file exists. Games 0 to 4 are still
    // loading, and 5 and 6 were not even started.
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotInterstitialResourceReadyGames), std::vector<std::string>{"7"});
    EXPECT_FALSE(HasLoader(games[6], T::InterstitialHouseAd));

    // 0 lifts the limit.
    m->preLoadPromotInterstitialResourceCount = 0;
    // Emptied so that the next readiness call starts from nothing, as the first one did, and goes
    // through the candidates again.
    m->promotInterstitialResourceReadyGames.clear();
    m->IsPromotInterstitialReady();
    EXPECT_TRUE(HasLoader(games[6], T::InterstitialHouseAd));
}

// Every list is filled with a fully cached game, so a negative answer further down can come only
// from the switch and not from missing files.
TEST_F(PromotDisplay, WithPromotionOffNothingShowsButTheMoreGamesWindow) {
    const auto game = Game("1", {T::Icon, T::InterstitialHouseAd, T::FullScreenHouseAd, T::ShortVideo});
    Cache(game);
    for (PromotGameList* list : {&m->promotGames, &m->promotBannerResourceReadyGames, &m->promotInterstitialGames,
                                 &m->promotInterstitialResourceReadyGames, &m->promotFullScreenInterstitialGames,
                                 &m->promotFullScreenInterstitialResourceReadyGames, &m->promotVideoGames,
                                 &m->promotVideoResourceReadyGames})
        *list = {game};
    // The banner starts active and the other two windows inactive, so that hiding the one and
    // refusing to show the others are both visible as results.
    m->currentPromotBannerItem = NewWindow("PromotBanner");
    m->currentPromotInterstital = NewWindow("PromotInterstital", false);
    m->currentPromotMoregames = NewWindow("PromotMoregames", false);
    std::shared_ptr<PromotResourceReadyInfo> group;
    PromotSystemManagers::PromotTypes types{T::Icon};
    // Guards the setup: both calls must succeed while promotion is on, or the refusals after the
    // switch would prove nothing.
    ASSERT_TRUE(m->IsPromotInterstitialReady());
    ASSERT_TRUE(m->IsPromotResourceReady(group, types));

    m->set_enablePromot(false);
    EXPECT_FALSE(m->IsPromotBannerReady());
    EXPECT_FALSE(m->IsPromotInterstitialReady());
    EXPECT_FALSE(m->IsPromotFullScreenInterstitialReady());
    EXPECT_FALSE(m->IsPromotVideoReady());
    EXPECT_FALSE(m->IsPromotResourceReady(group, types));
    EXPECT_TRUE(m->IsPromotResourceReady(1, types)) << "the count test does not look at the switch";

    m->ShowInterstitialAds();
    EXPECT_FALSE(m->currentPromotInterstital->gameObject()->activeSelf());
    m->ShowBannerAd(PromotBannerShowOptions(PromotBannerPosition::Botton, PromotBannerType::SmartBanner));
    EXPECT_FALSE(m->currentPromotBannerItem->gameObject()->activeSelf()) << "a banner request ends hidden";
    // A refused request is still remembered, both the wish to show and the options that came with
    // it, while the showing state stays false because promotion is off.
    EXPECT_TRUE(PromotSystemManagers::isBannerWantShowNow);
    EXPECT_EQ(PromotSystemManagers::GetOptionsInfo(PromotSystemManagers::preBannerShowOptions), "Botton,SmartBanner");
    EXPECT_FALSE(PromotSystemManagers::IsInShowingBanner());
    EXPECT_TRUE(m->OpenPromotMoreGames(false));
    EXPECT_TRUE(m->InShowingPromotMoregames());
}

// A free combination is a set of types chosen by a window and not by a fixed kind. Its types are
// sorted in place and then used to find a shared group, so {FullScreenHouseAd, Icon} and {Icon,
// FullScreenHouseAd} end in one group and one list entry. Callers must expect their own array to
// be reordered.
TEST_F(PromotDisplay, FreeCombinationsAreSortedAndShareTheirGroup) {
    const auto game = Game("1", {T::Icon, T::FullScreenHouseAd});
    Cache(game);
    m->promotGames = {game};

    PromotSystemManagers::PromotTypes first{T::FullScreenHouseAd, T::Icon}, second{T::Icon, T::FullScreenHouseAd};
    std::shared_ptr<PromotResourceReadyInfo> a, b;
    EXPECT_TRUE(m->IsPromotResourceReady(a, first));
    EXPECT_EQ(first, (PromotSystemManagers::PromotTypes{T::Icon, T::FullScreenHouseAd})) << "reordered in place";
    EXPECT_TRUE(m->IsPromotResourceReady(b, second));
    EXPECT_EQ(a, b);
    EXPECT_EQ(m->unSpeicalItemResourceReadyInfoList.size(), 1u);
    EXPECT_EQ(m->GetPromotResourceInfo(a, first, nullptr), game);

    // A window whose types change gets the group of its new types.
    PromotSystemManagers::PromotTypes icon{T::Icon};
    // The window's pointer is moved to a second group made for the icon type alone. The first
    // group stays in the list, still held by the other pointer, so windows sharing it are not
    // disturbed.
    EXPECT_TRUE(m->IsPromotResourceReady(a, icon));
    EXPECT_NE(a, b);
    EXPECT_EQ(m->unSpeicalItemResourceReadyInfoList.size(), 2u);
}

// For a fixed kind, no required types means that no file can be missing, so its candidates are
// ready although nothing is cached. A free combination without types asks for nothing that could
// be shown, so it is refused and no group is made for it.
TEST_F(PromotDisplay, AnEmptyTypeArrayReadiesAFixedKindAtOnceAndAFreeCombinationNever) {
    const auto game = Game("1", {T::Icon});
    m->promotGames = m->promotInterstitialGames = {game};
    m->promotInterstitialResourceTypes = {};

    EXPECT_TRUE(m->IsPromotInterstitialReady());
    EXPECT_EQ(m->GetPromotInterstitialInfo(nullptr), game);
    EXPECT_FALSE(HasLoader(game, T::Icon)) << "no download for a kind that needs none";

    std::shared_ptr<PromotResourceReadyInfo> group;
    PromotSystemManagers::PromotTypes none;
    EXPECT_FALSE(m->IsPromotResourceReady(group, none));
    EXPECT_EQ(m->GetPromotResourceInfo(group, false, none, nullptr), nullptr);
    EXPECT_EQ(group, nullptr);
    EXPECT_TRUE(m->unSpeicalItemResourceReadyInfoList.empty());
}

TEST_F(PromotDisplay, ARefreshFillsTheEmptyListsOfKindsThatUseTheDownloadedType) {
    m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    m->promotVideoResourceTypes = {T::ShortVideo};
    const auto game = Game("1", {T::Icon, T::InterstitialHouseAd, T::ShortVideo});
    m->promotGames = m->promotInterstitialGames = m->promotVideoGames = {game};
    // Marking the files as cached does not touch the ready lists; they stay empty until a
    // readiness call or a refresh.
    Cache(game);

    m->AddNewResourceLoad(T::ShortVideo);
    m->AddNewResourceLoad(T::ShortVideo);
    // Reporting a type twice leaves one entry, so the refresh handles it once.
    EXPECT_EQ(m->requireAutoFreshResourceTypes, (PromotSystemManagers::PromotTypes{T::ShortVideo}));
    // With false, only kinds that use a recorded type are refreshed, and the record is then
    // cleared. Here that is the video kind: the interstitial list stays empty although its file is
    // cached too, because its type was not reported.
    m->FreshResourceReadyGameList(false);
    EXPECT_TRUE(m->requireAutoFreshResourceTypes.empty());
    EXPECT_EQ(m->promotVideoResourceReadyGames.size(), 1u);
    EXPECT_TRUE(m->promotInterstitialResourceReadyGames.empty());
    EXPECT_TRUE(m->promotBannerResourceReadyGames.empty());

    // With true, the empty lists of the other kinds are filled as well, even though no type is
    // recorded any more.
    m->FreshResourceReadyGameList(true);
    EXPECT_EQ(m->promotInterstitialResourceReadyGames.size(), 1u);
    EXPECT_EQ(m->promotBannerResourceReadyGames.size(), 1u);
}

TEST_F(PromotDisplay, AGameInstalledMeanwhileLeavesTheReadyListsAndTheCombinations) {
    const auto kept = Game("1", {T::Icon}), installed = Game("2", {T::Icon});
    // The id parameter of the store link is what ties a game to an installed package. The two
    // links differ only there, so the removal can be traced to that match.
    kept->url = "https://play.google.com/store/apps/details?id=com.example.kept";
    installed->url = "https://play.google.com/store/apps/details?id=com.example.installed";
    Cache(kept);
    Cache(installed);
    m->promotGames = {kept, installed};
    PromotSystemManagers::PromotTypes icon{T::Icon};
    std::shared_ptr<PromotResourceReadyInfo> group;
    // These two calls fill the banner's ready list and the group with both games. The assertions
    // stand before the device is configured, so an early return cannot leave the package list
    // behind for other tests.
    ASSERT_TRUE(m->IsPromotBannerReady());
    ASSERT_TRUE(m->IsPromotResourceReady(group, icon));
    ASSERT_EQ(group->resourceReadyGames.size(), 2u);

    engine::AndroidSettings device;
    device.installedPackages = {"com.example.installed"};
    engine::AndroidBridge::Current().Configure(device);
    m->CheckAndRemoveInstallGames();
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotGames), std::vector<std::string>{"1"});
    EXPECT_EQ(PromotFixtureGames::Ids(m->promotBannerResourceReadyGames), std::vector<std::string>{"1"});
    // The window's pointer sees the removal because the manager edits the shared group itself and
    // does not replace it.
    EXPECT_EQ(PromotFixtureGames::Ids(group->resourceReadyGames), std::vector<std::string>{"1"});
    // The bridge is shared by the whole process, so its default settings are put back.
    engine::AndroidBridge::Current().Configure(engine::AndroidSettings{});
}

// A lock is identified by the object that holds it, and the banner may appear only when no lock is
// left. The steps form one sequence, each starting from the state the previous one left, so
// inserting or moving a step changes what the later rows should expect.
TEST_F(PromotDisplay, BannerLocks) {
    const auto game = Game("1", {T::Icon});
    Cache(game);
    m->promotGames = {game};
    m->currentPromotBannerItem = NewWindow("PromotBanner");
    engine::GameObject* banner = m->currentPromotBannerItem->gameObject();
    engine::GameObject* lockA = world.Create("LockA");
    engine::GameObject* lockB = world.Create("LockB");

    // The window's active flag and the showing state are expected separately because they can
    // differ. After a lock's object is destroyed the row is 0 locks, inactive, showing: the banner
    // is still wanted and nothing locks it, but dropping the dead lock does not activate the
    // window.
    struct Step {
        const char* what;
        std::function<void()> act;
        size_t locks;
        bool active, showing;
    };
    const std::vector<Step> steps = {
        {"shown", [&] { m->ShowBannerAd(); }, 0, true, true},
        {"a lock hides it", [&] { PromotSystemManagers::LockBanner(lockA); }, 1, false, false},
        {"the same lock again adds nothing", [&] { PromotSystemManagers::LockBanner(lockA); }, 1, false, false},
        {"a second lock", [&] { PromotSystemManagers::LockBanner(lockB); }, 2, false, false},
        {"a show while locked ends hidden", [&] { m->ShowBannerAd(); }, 2, false, false},
        {"unlocking what is no lock", [&] { PromotSystemManagers::UnLockBanner(banner); }, 2, false, false},
        {"one lock left", [&] { PromotSystemManagers::UnLockBanner(lockA); }, 1, false, false},
        {"its object destroyed: not shown by itself",
         [&] {
             // Destroyed at once and not at the end of the frame, so the check that follows
             // already finds a dead entry to drop.
             engine::Object::DestroyImmediate(lockB);
             m->CheckIsLockBanner();
         },
         0, false, true},
        {"hidden on purpose", [&] { m->HideBannerAd(); }, 0, false, false},
        {"locked while not wanted", [&] { PromotSystemManagers::LockBanner(lockA); }, 1, false, false},
        {"the last unlock does not show an unwanted banner", [&] { PromotSystemManagers::UnLockBanner(lockA); }, 0,
         false, false},
        {"wanted again", [&] { m->ShowBannerAd(); }, 0, true, true},
        {"locked", [&] { PromotSystemManagers::LockBanner(lockA); }, 1, false, false},
        {"the last unlock shows a wanted banner", [&] { PromotSystemManagers::UnLockBanner(lockA); }, 0, true, true},
        {"destroyed", [&] { m->DestroyBannerAd(); }, 0, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(m->lockBannerItems.size(), s.locks);
        // After the last step the window no longer exists and the raw pointer must not be read,
        // hence the test of the manager's reference first.
        if (m->currentPromotBannerItem) EXPECT_EQ(banner->activeSelf(), s.active);
        EXPECT_EQ(PromotSystemManagers::IsInShowingBanner(), s.showing);
    }
    EXPECT_EQ(m->currentPromotBannerItem, nullptr);
}

TEST_F(PromotDisplay, InterstitialsShowOnlyWhenReady) {
    m->promotInterstitialResourceTypes = {T::InterstitialHouseAd};
    const auto game = Game("1", {T::InterstitialHouseAd});
    m->promotGames = m->promotInterstitialGames = {game};
    m->currentPromotInterstital = NewWindow("PromotInterstital", false);
    // The log lines expected below are debug output, so it is turned on here and off again at the
    // end.
    PromotDebug::SetDebug(true);

    m->ShowInterstitialAds();
    // The request is dropped, not queued: a second call is needed once the file is there.
    EXPECT_FALSE(m->InShowingInterstitalTypePromotItem());
    EXPECT_TRUE(world.log().Contains("enablePromotTrue --> IsPromotInterstitialReady:False"));
    Cache(game);
    m->ShowInterstitialAds();
    EXPECT_TRUE(m->InShowingInterstitalTypePromotItem());
    EXPECT_TRUE(world.log().Contains("enablePromotTrue --> IsPromotInterstitialReady:True"));
    // No game was put in the full-screen candidate list, so this kind stays unready although the
    // interstitial is showing.
    m->ShowFullScreenInterstitialAds();
    EXPECT_TRUE(world.log().Contains("enablePromotTrue --> IsPromotFullScreenInterstitialReady:False"));
    PromotDebug::SetDebug(false);
}

TEST_F(PromotDisplay, AnItemWithoutResourceIdsIsLoggedAndDropped) {
    const auto odd = Game("9", {T::Icon});
    // A name that looks like a format placeholder has to reach the log unchanged, which shows that
    // it is passed as a value and not used as part of the format.
    odd->name = "{0} {";
    engine::GameObject* view = world.Create("View");
    m->AddClickEvent(odd, {}, view);
    // A null game is dropped even though ids are given. Its name is logged as empty text, so the
    // message begins with the arrow.
    m->AddDisplayedEvent(nullptr, {"1"}, view, true);
    EXPECT_TRUE(world.log().Contains("{0} { -> Null Promot Event Resource Ids of {0} {, ", LogType::Error));
    EXPECT_TRUE(world.log().Contains(" -> Null Promot Event Resource Ids of , ", LogType::Error));
    EXPECT_TRUE(m->currentClickEventIds.empty());
    EXPECT_TRUE(m->currentDisplayedEventIds.empty());

    // The next item is recorded as usual, with its own copy of the ids.
    std::vector<std::string> ids{"90", "94"};
    m->AddDisplayedEvent(odd, ids, view);
    ids.clear();
    ASSERT_EQ(m->currentDisplayedEventIds.size(), 1u);
    EXPECT_EQ(m->currentDisplayedEventIds[0].game_id, "9");
    EXPECT_EQ(m->currentDisplayedEventIds[0].resource_ids, (std::vector<std::string>{"90", "94"}));
}

}  // namespace
}  // namespace game::PromotSystem
