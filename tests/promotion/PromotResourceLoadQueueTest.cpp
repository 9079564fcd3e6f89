/*
 * Runs the download queue against a local https server that can be told to misbehave, and checks
 * loader states, the queue's lists, the log and the files left in the cache. A test starts a
 * server, calls Use to point the connector at it, builds records of fixture files and hands them
 * to GetResourceLoader, which starts a download or puts it on the waiting list. Settled then runs
 * frames until the loaders end in Success or Failed. Use has to come before Record, because a
 * record's link is built from the address that Use stores.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/net/WebRequestSystem.h"
#include "platform/runtime/Time.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "tests/promotion/CachedNames.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotResourceLoadQueue.h"
#include "promotion/ServerConnector.h"
#include "tests/support/LocalPromotionServer.h"
#include "tests/support/RunFrames.h"

namespace game::PromotSystem {
namespace {

using test_support::CachedNames;

using test_support::LocalPromotionServer;
using State = PromotResourceInfoLoaderState;
using T = PromotResourceType;

struct Runner : engine::Behaviour {};

std::string FixtureFile(const std::string& name) {
    return std::string(CARPARK_SOURCE_DIR) + "/server/fixtures/files/" + name;
}

class PromotResourceLoadQueueTest : public ::testing::Test {
protected:
    PromotResourceLoadQueueTest() {
        PromotDebug::SetDebug(false);
        engine::Application::SetPersistentDataPath(folder.path().string());
        queue.set_runner(world.Create("PromotSystemManagers")->AddComponent<Runner>());
        queue.onResourceLoaded = [this](T type) { loadedTypes.push_back(type); };
        // Stands in for fetching new lists: the calls are counted, and Clear(false) drops the
        // loaders that have not succeeded while keeping the others.
        queue.onTooManyExpiredUrls = [this] {
            ++reinits;
            queue.Clear(false);
        };
    }
    ~PromotResourceLoadQueueTest() override { PromotDebug::SetDebug(false); }

    // May be called again within a test to move to another server; records made earlier keep the
    // old address. A fatal assertion in here ends this function, not the test. The default limit
    // of 32 * 1024 * 1024 is 33554432 bytes.
    void Use(const LocalPromotionServer& server, int64_t maxReplyBytes = 32ll * 1024 * 1024) {
        ASSERT_TRUE(server.ok()) << server.error();
        PromotServerSettings s = PromotServerSettings::Load(LocalPromotionServer::SettingsPath());
        s.port = server.port();
        s.caBundle = server.caBundle();
        s.maxReplyBytes = maxReplyBytes;
        ServerConnector::Configure(s);
        address = server.address();
    }
    // A record of a fixture file with its true digest.
    std::shared_ptr<PromotResponseBodyResourceInfo> Record(T type, std::string id, const std::string& file) {
        auto r = std::make_shared<PromotResponseBodyResourceInfo>();
        r->resource_type = type;
        r->resource_id = std::move(id);
        r->name = file;
        // Taken from the file on disk, so a download passes the check when the server sends the
        // same bytes. Tests that need a refusal change the record afterwards.
        r->md5 = engine::Digest::Md5HexOfFile(FixtureFile(file));
        r->url = address + "/files/" + file;
        return r;
    }
    // DelayInRequesting and InRequesting both count as unfinished, so a loader that the queue does
    // not start makes this return false once the given seconds are over.
    bool Settled(const std::vector<PromotResourceLoadQueue::LoaderPtr>& loaders, double seconds = 20.0) {
        return test_support::RunFramesUntil(
            world,
            [&] {
                for (const auto& l : loaders) {
                    if (l->state != State::Success && l->state != State::Failed) return false;
                }
                return true;
            },
            seconds);
    }
    // Declared before world and queue and so destroyed after them; the folder is still there while
    // they shut down.
    engine::testing::TempFolder folder;
    engine::testing::World world;
    PromotResourceLoadQueue queue;
    std::string address;
    std::vector<T> loadedTypes;
    int reinits = 0;
};

TEST_F(PromotResourceLoadQueueTest, FiveAtOnceTheSixthWaits) {
    LocalPromotionServer server({.fault = "slow", .slowSeconds = 0.5});
    Use(server);
    const char* files[] = {"icon_101.png", "icon_102.png", "icon_103.png", "icon_201.png", "icon_202.png", "icon_203.png"};
    std::vector<PromotResourceLoadQueue::LoaderPtr> loaders;
    for (int i = 0; i < 6; ++i) loaders.push_back(queue.GetResourceLoader(true, Record(T::Icon, std::to_string(i), files[i])));
    EXPECT_EQ(queue.inRequestingInfoLoaderList.size(), 5u);
    ASSERT_EQ(queue.waitingInfoLoaderList.size(), 1u);
    EXPECT_EQ(queue.waitingInfoLoaderList[0], loaders[5]);
    EXPECT_EQ(loaders[5]->state, State::DelayInRequesting);

    ASSERT_TRUE(Settled(loaders));
    for (const auto& l : loaders) EXPECT_EQ(l->state, State::Success) << l->ToString();
    EXPECT_TRUE(queue.inRequestingInfoLoaderList.empty());
    EXPECT_TRUE(queue.waitingInfoLoaderList.empty());
    EXPECT_EQ(loadedTypes.size(), 6u);
    EXPECT_EQ(CachedNames().size(), 6u);
    ASSERT_EQ(queue.items.size(), 1u);
    EXPECT_EQ(queue.items[0].resourceType, T::Icon);
}

TEST_F(PromotResourceLoadQueueTest, SameIdSharesALoaderANewDigestResetsIt) {
    LocalPromotionServer server;
    Use(server);
    // With false the call looks for an existing loader and makes none, so the result is null,
    // though an entry for the type is added to items.
    EXPECT_EQ(queue.GetResourceLoader(false, Record(T::Icon, "1010", "icon_101.png")), nullptr);
    EXPECT_TRUE(queue.items.size() == 1 && queue.items[0].loaders.empty());  // nothing made or started

    auto loader = queue.GetResourceLoader(true, Record(T::Icon, "1010", "icon_101.png"));
    ASSERT_TRUE(Settled({loader}));
    EXPECT_EQ(loader->state, State::Success);
    EXPECT_EQ(queue.GetResourceLoader(false, Record(T::Icon, "1010", "icon_101.png")), loader);
    EXPECT_EQ(loader->state, State::Success);  // a known success is not fetched again

    auto changed = Record(T::Icon, "1010", "icon_102.png");  // same id, another file and digest
    // Even with false, a changed digest under a known id puts the new record into the same loader
    // object, drops the old data and begins a new download, so whoever holds the pointer sees the
    // change.
    EXPECT_EQ(queue.GetResourceLoader(false, changed), loader);
    EXPECT_EQ(loader->resourceInfo, changed);
    EXPECT_EQ(loader->data, nullptr);
    EXPECT_TRUE(loader->InRequesting());
    // Another type with the same id is another resource.
    EXPECT_NE(queue.GetResourceLoader(true, Record(T::RectangleHouseAd, "1010", "rectangle_101.png")), loader);
    EXPECT_EQ(queue.items.size(), 2u);
}

TEST_F(PromotResourceLoadQueueTest, FailedLoadersSinkAndAreNotRetriedByTheQueue) {
    LocalPromotionServer server;
    Use(server);
    auto a = std::make_shared<PromotResourceInfoLoader>(Record(T::Icon, "1", "icon_101.png"));
    auto b = std::make_shared<PromotResourceInfoLoader>(Record(T::Icon, "2", "icon_102.png"));
    a->state = State::Failed;
    b->state = State::DelayInRequesting;
    queue.waitingInfoLoaderList = {a, b};
    queue.StartLoadNextResourceDatas();
    EXPECT_EQ(queue.inRequestingInfoLoaderList, PromotResourceLoadQueue::List{b});
    EXPECT_EQ(queue.waitingInfoLoaderList, PromotResourceLoadQueue::List{a});
    ASSERT_TRUE(Settled({b}));
    EXPECT_EQ(b->state, State::Success);
    EXPECT_EQ(a->state, State::Failed);  // the end of b started nothing: only failures wait

    // Another call still finds nothing it may start. A failed loader is tried again through
    // StartReLoadFailResourceDatas or GetResourceLoader, not by the queue moving on.
    queue.StartLoadNextResourceDatas();
    EXPECT_TRUE(queue.inRequestingInfoLoaderList.empty());
}

TEST_F(PromotResourceLoadQueueTest, ARetryOfAFailureBacksOffOnRealTime) {
    LocalPromotionServer server({.fault = "forbidden"});
    Use(server);
    // The wait doubles with each failure: 2 s after the first, 4 s after the second. Advancing 2.1
    // s clears the first. After the second, 2.5 s is still too early, and a further 2.0 s, 4.5 s
    // in all, is enough.
    queue.failReconnectDelay = 2;
    auto loader = queue.GetResourceLoader(true, Record(T::Icon, "1010", "icon_101.png"));
    ASSERT_TRUE(Settled({loader}));
    ASSERT_EQ(loader->state, State::Failed);
    EXPECT_EQ(queue.waitingInfoLoaderList, PromotResourceLoadQueue::List{loader});

    engine::Time::set_timeScale(0.0f);  // a paused game does not hold the retry
    queue.StartReLoadFailResourceDatas(loader);
    EXPECT_EQ(loader->state, State::Failed);  // within the first back-off (2 s): held
    world.Advance(2.1);
    queue.StartReLoadFailResourceDatas(loader);
    EXPECT_EQ(loader->state, State::DelayInRequesting);  // the view's delay, then the download
    ASSERT_TRUE(Settled({loader}));
    EXPECT_EQ(loader->state, State::Failed);
    EXPECT_EQ(loader->failCount, 2);
    world.Advance(2.5);
    queue.GetResourceLoader(false, loader->resourceInfo);
    EXPECT_EQ(loader->state, State::Failed);  // the second back-off is 4 s
    world.Advance(2.0);
    queue.GetResourceLoader(false, loader->resourceInfo);
    EXPECT_EQ(loader->state, State::InRequesting);
    engine::Time::set_timeScale(1.0f);
}

TEST_F(PromotResourceLoadQueueTest, AForbiddenLinkIsAnOrdinaryFailure) {
    LocalPromotionServer server({.fault = "forbidden"});
    Use(server);
    // With one slot the second loader can start only when the first gives the slot back, and an
    // ordinary failure must do that.
    queue.maxResourceLoading = 1;
    auto first = queue.GetResourceLoader(true, Record(T::Icon, "1", "icon_101.png"));
    auto second = queue.GetResourceLoader(true, Record(T::Icon, "2", "icon_102.png"));
    EXPECT_EQ(second->state, State::DelayInRequesting);
    ASSERT_TRUE(Settled({first, second}));  // the failure of the first started the second
    EXPECT_EQ(first->state, State::Failed);
    EXPECT_EQ(second->state, State::Failed);
    EXPECT_TRUE(queue.expiresUrlInfoLoaderList.empty());
    EXPECT_EQ(reinits, 0);
    EXPECT_TRUE(world.log().Contains("download failed (HTTP/1.1 403 Forbidden)(1,Icon,", engine::LogType::Error));
    EXPECT_FALSE(world.log().Contains("MD5"));  // no digest was ever checked
    EXPECT_TRUE(CachedNames().empty());
}

TEST_F(PromotResourceLoadQueueTest, TheFirstExpiredLinkReinitialisesAfterTheFirstWait) {
    LocalPromotionServer server({.fault = "expired"});
    Use(server);
    queue.maxResourceLoading = 1;
    auto first = queue.GetResourceLoader(true, Record(T::Icon, "1", "icon_101.png"));
    auto second = queue.GetResourceLoader(true, Record(T::Icon, "2", "icon_102.png"));
    ASSERT_TRUE(Settled({first}));
    // Taken once the loader has failed, so the 10 s are counted from the expiry and not from the
    // request.
    const float expiredAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(test_support::RunFramesUntil(world, [&] { return reinits > 0; }));
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - expiredAt, 10.0, 0.1);
    EXPECT_EQ(reinits, 1);
    EXPECT_EQ(first->state, State::Failed);
    EXPECT_NE(second->state, State::InRequesting);  // an expired link starts no next download
    EXPECT_TRUE(queue.items[0].loaders.empty());  // every loader that had not succeeded dropped
    EXPECT_TRUE(queue.waitingInfoLoaderList.empty());
}

// Against a server whose links always expire, new lists are asked for on a doubling wait and
// no more after five in a row; a verified download starts the count again.
TEST_F(PromotResourceLoadQueueTest, ExpiredLinksReinitialiseOnADoublingWaitAndGiveUpAfterFive) {
    LocalPromotionServer expired({.fault = "expired"});
    LocalPromotionServer good;
    Use(expired);
    std::vector<double> waits;
    float last = engine::Time::realtimeSinceStartup();
    // Each re-initialisation asks again, as a new list would.
    queue.onTooManyExpiredUrls = [&] {
        ++reinits;
        waits.push_back(engine::Time::realtimeSinceStartup() - last);
        queue.Clear(false);
        queue.GetResourceLoader(true, Record(T::Icon, "1", "icon_101.png"));
    };
    queue.GetResourceLoader(true, Record(T::Icon, "1", "icon_101.png"));
    // Steps frames at 60 to the second. Returns true as soon as a re-initialisation has happened,
    // with last set to that moment, or false if the whole stretch stays quiet. Waiting on the web
    // requests gives the real server time to answer while game time is stepped.
    const auto untilQuiet = [&](double gameSeconds) {
        const int before = reinits;
        for (int frames = 0; frames < gameSeconds * 60; ++frames) {
            engine::WebRequestSystem::Current().WaitForActivity(5);
            world.Step(1);
            if (reinits != before) {
                last = engine::Time::realtimeSinceStartup();
                return true;
            }
        }
        return false;
    };
    // A sixth wait would be 320 s if the doubling went on, so 400 s of quiet is long enough to
    // rule it out.
    while (untilQuiet(400)) {
    }
    EXPECT_EQ(reinits, 5);
    ASSERT_EQ(waits.size(), 5u);
    const double expected[] = {10, 20, 40, 80, 160};
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.5) << i;
    EXPECT_TRUE(world.log().Contains("links keep expiring; no new list is asked for until the next start"));

    // A download that verifies counts as fresh links: the next expiry waits 10 s again.
    Use(good);
    auto fine = queue.GetResourceLoader(true, Record(T::RectangleHouseAd, "7", "rectangle_101.png"));
    ASSERT_TRUE(Settled({fine}));
    ASSERT_EQ(fine->state, State::Success);
    Use(expired);
    queue.GetResourceLoader(true, Record(T::Icon, "8", "icon_102.png"));
    last = engine::Time::realtimeSinceStartup();
    // Thirty seconds is three times the first wait. Had the five earlier expiries still counted,
    // no re-initialisation would come at all.
    ASSERT_TRUE(untilQuiet(30));
    EXPECT_NEAR(waits.back(), 10.0, 0.5);
}

TEST_F(PromotResourceLoadQueueTest, ExpiredLinksAreToleratedUpToTheLimit) {
    LocalPromotionServer server({.fault = "expired"});
    Use(server);
    // At a limit of 2 the first expired link is just put on the expired list. The second brings
    // the count to 2, and the re-initialisation follows.
    queue.maxExpiresResourceUrlCount = 2;
    auto first = queue.GetResourceLoader(true, Record(T::Icon, "1", "icon_101.png"));
    ASSERT_TRUE(Settled({first}));
    EXPECT_EQ(reinits, 0);
    EXPECT_EQ(queue.expiresUrlInfoLoaderList.size(), 1u);
    ASSERT_NE(queue.GetResourceLoader(true, Record(T::Icon, "2", "icon_102.png")), nullptr);
    ASSERT_TRUE(test_support::RunFramesUntil(world, [&] { return reinits > 0; }));
}

TEST_F(PromotResourceLoadQueueTest, CachedFilesAreReadBackAndNeverRewritten) {
    LocalPromotionServer server;
    Use(server);
    auto loader = queue.GetResourceLoader(true, Record(T::ShortVideo, "117", "clip.final.mp4"));
    ASSERT_TRUE(Settled({loader}));
    ASSERT_EQ(loader->state, State::Success);
    // The name is the type's number, an underscore, the id and the ending after the last dot.
    // ShortVideo is 4, so clip.final.mp4 with id 117 becomes 4_117.mp4.
    const std::string path = PromotCache::CachesDir() + "4_117.mp4";
    EXPECT_EQ(loader->GetFilePath(), path);
    const auto old = engine::DateTime(2026, 1, 1);
    // An old write time makes a rewrite visible: had the file been saved again, its time would
    // have changed.
    engine::File::SetLastWriteTime(path, old);

    // A later run: nothing in memory, the link now dead; the cached file serves.
    queue.Clear(true);
    auto record = Record(T::ShortVideo, "117", "clip.final.mp4");
    // No download can succeed with this link, so the state and the bytes below must come from the
    // cached file, which still matches the record's digest.
    record->url = "https://127.0.0.1:1/files/clip.final.mp4";
    auto again = queue.GetResourceLoader(true, record);
    ASSERT_TRUE(Settled({again}));
    EXPECT_EQ(again->state, State::Success);
    EXPECT_EQ(*again->data, *engine::File::ReadAllBytes(FixtureFile("clip.final.mp4")));
    EXPECT_EQ(engine::File::GetLastWriteTime(path), old);
    EXPECT_EQ(loadedTypes, (std::vector<T>{T::ShortVideo, T::ShortVideo}));
}

TEST_F(PromotResourceLoadQueueTest, ATruncatedCachedFileIsReplaced) {
    LocalPromotionServer server;
    Use(server);
    auto full = *engine::File::ReadAllBytes(FixtureFile("icon_101.png"));
    const std::string path = PromotCache::CachesDir() + "0_1010.png";
    // Half an icon under the right name. Its presence alone must not count as a hit, so the digest
    // has to be checked on reading back as well as after a download.
    ASSERT_TRUE(engine::File::WriteAllBytes(path, std::span(full).first(full.size() / 2)));
    auto loader = queue.GetResourceLoader(true, Record(T::Icon, "1010", "icon_101.png"));
    ASSERT_TRUE(Settled({loader}));
    EXPECT_EQ(loader->state, State::Success);
    EXPECT_EQ(engine::File::ReadAllBytes(path).value_or(std::vector<uint8_t>{}), full);
    EXPECT_TRUE(world.log().Contains("cached file does not match, fetching again:0_1010.png", engine::LogType::Error));
}

TEST_F(PromotResourceLoadQueueTest, RefusedDownloadsWriteNothing) {
    struct Case {
        std::string fault;
        int64_t maxReplyBytes;
    } cases[] = {{"bad-md5", 32ll * 1024 * 1024}, {"oversize", 4096}};
    for (const auto& c : cases) {
        LocalPromotionServer server({.fault = c.fault, .oversizeBytes = 100000});
        Use(server, c.maxReplyBytes);
        auto record = Record(T::Icon, "1010", "icon_101.png");
        // Reversed, the digest keeps its length and its hex digits, so it fails by its value and
        // not by its form.
        if (c.fault == "bad-md5") record->md5 = std::string(record->md5.rbegin(), record->md5.rend());
        // Both passes use id 1010, so the failed loader of the first has to go before the second
        // asks.
        queue.Clear(true);
        auto loader = queue.GetResourceLoader(true, record);
        ASSERT_TRUE(Settled({loader})) << c.fault;
        EXPECT_EQ(loader->state, State::Failed) << c.fault;
        EXPECT_TRUE(CachedNames().empty()) << c.fault;
    }
    // A link that is not https is never fetched.
    auto plain = Record(T::Icon, "1011", "icon_102.png");
    plain->url = "http://127.0.0.1:1/files/icon_102.png";
    auto loader = queue.GetResourceLoader(true, plain);
    ASSERT_TRUE(Settled({loader}));
    EXPECT_EQ(loader->state, State::Failed);
    EXPECT_TRUE(world.log().Contains("download refused, not an https link: (1011,", engine::LogType::Error));
}

TEST_F(PromotResourceLoadQueueTest, ServerNamesWithPathsWriteNothingOutsideTheCache) {
    LocalPromotionServer server({.fault = "odd-names"});
    Use(server);
    std::vector<std::shared_ptr<PromotResponseBodyResourceInfo>> records;
    bool answered = false;
    auto runner = world.Create("Requests")->AddComponent<Runner>();
    // The list is fetched through the connector, so names chosen by the server reach the cache
    // code. Both callbacks set answered: a failed request ends the wait too and then shows up as
    // an empty record list.
    runner->StartCoroutine(ServerConnector::RequestPromotGameList(
        "com.example.carpark", PromotPlatformType::Android,
        [&](std::shared_ptr<PromotResponseBodyOnPromotGames> reply) {
            for (const auto& list : {reply->inner_games, reply->ext_games}) {
                for (const auto& g : list) records.insert(records.end(), g->resources.begin(), g->resources.end());
            }
            answered = true;
        },
        [&](const std::string&) { answered = true; }, {T::Icon, T::InterstitialHouseAd, T::ShortVideo}));
    ASSERT_TRUE(test_support::RunFramesUntil(world, [&] { return answered; }));
    ASSERT_FALSE(records.empty());
    // Dotless names carry their path into the file name.
    for (const char* name : {"../../icon", "nested/icon", "..", "../x/../../icon"}) {
        auto r = Record(T::Icon, "9", "icon");
        // The list grows by one in each pass, so each of these records has an id of its own and
        // with it its own loader.
        r->resource_id = "9" + std::to_string(records.size());
        r->name = name;
        records.push_back(r);
    }
    std::vector<PromotResourceLoadQueue::LoaderPtr> loaders;
    // Zero must not be taken to mean no downloads at all: the loaders below still have to settle.
    queue.maxResourceLoading = 0;
    for (const auto& r : records) loaders.push_back(queue.GetResourceLoader(true, r));
    ASSERT_TRUE(Settled(loaders));
    for (const auto& l : loaders) {
        const bool plain = PromotCache::IsValidFileName(l->GetCacheFileName());
        EXPECT_EQ(l->state, plain ? State::Success : State::Failed) << l->resourceInfo->name;
    }
    // Walks the whole data folder and not just the cache, since a name with path parts could put
    // its file elsewhere. A file must lie directly in CachesDir, whose path ends in a slash, hence
    // the one added to the parent path.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!e.is_regular_file()) continue;
        EXPECT_EQ(e.path().parent_path().string() + "/", PromotCache::CachesDir()) << e.path();
        EXPECT_TRUE(PromotCache::IsValidFileName(e.path().filename().string())) << e.path();
    }
    EXPECT_TRUE(world.log().Contains("refused cache file name:0_9", engine::LogType::Error));
}

// A download ends at the record's declared length (or the kind's limit), and a redirect off
// the host is not followed; each failure names its cause.
TEST_F(PromotResourceLoadQueueTest, DownloadsStopAtTheirLimitAndNameTheCause) {
    struct Case {
        const char* fault;
        const char* size;  // declared in the record
        const char* cause;
    };
    // A declared size can lower the limit but not raise it. 5000 is used as it stands, while an
    // empty size and 99999999999 both give the icon limit of 8388608 bytes, which is 8 * 1024 *
    // 1024 and below the 32 MiB that Use sets.
    const Case cases[] = {
        {"endless", "5000", "Reply larger than 5000 bytes"},
        {"endless", "", "Reply larger than 8388608 bytes"},
        {"endless", "99999999999", "Reply larger than 8388608 bytes"},
        {"redirect-host", "", "Redirect to another host refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + " " + c.size);
        LocalPromotionServer server({.fault = c.fault});
        Use(server);
        // Loaders and log are both cleared, so neither the failed loader nor a message of an
        // earlier pass can satisfy the checks of this one.
        queue.Clear(true);
        world.log().Clear();
        auto record = Record(T::Icon, "1010", "icon_101.png");
        record->size = c.size;
        auto loader = queue.GetResourceLoader(true, record);
        ASSERT_TRUE(Settled({loader}));
        EXPECT_EQ(loader->state, State::Failed);
        EXPECT_TRUE(world.log().Contains(std::string("download failed (") + c.cause + ")(1010,Icon,",
                                         engine::LogType::Error));
        EXPECT_TRUE(CachedNames().empty());
    }
    // The same server's own redirect is followed, and what it brings is checked as ever.
    LocalPromotionServer same({.fault = "redirect"});
    Use(same);
    auto loader = queue.GetResourceLoader(true, Record(T::Icon, "1011", "icon_102.png"));
    ASSERT_TRUE(Settled({loader}));
    EXPECT_EQ(loader->state, State::Success);
}

// Kinds of one game may share a resource id; each is its own download in the shared lists.
TEST_F(PromotResourceLoadQueueTest, KindsSharingAnIdAreQueuedEach) {
    LocalPromotionServer server({.fault = "slow", .slowSeconds = 0.3});
    Use(server);
    // Two slots for five downloads send three through the shared waiting list. If entries there
    // were matched by id alone, the five kinds would be taken for one.
    queue.maxResourceLoading = 2;
    std::vector<PromotResourceLoadQueue::LoaderPtr> loaders;
    const std::pair<T, const char*> kinds[] = {{T::Icon, "icon_101.png"},
                                               {T::InterstitialHouseAd, "interstitial_101.png"},
                                               {T::RectangleHouseAd, "rectangle_101.png"},
                                               {T::FullScreenHouseAd, "fullscreen_101.png"},
                                               {T::ShortVideo, "clip.final.mp4"}};
    for (const auto& [type, file] : kinds) loaders.push_back(queue.GetResourceLoader(true, Record(type, "101", file)));
    EXPECT_EQ(queue.inRequestingInfoLoaderList.size(), 2u);
    EXPECT_EQ(queue.waitingInfoLoaderList.size(), 3u);
    ASSERT_TRUE(Settled(loaders));
    for (const auto& l : loaders) EXPECT_EQ(l->state, State::Success) << l->ToString();
}

// Ids past the bound name no file; bytes that cannot be stored are no success.
TEST_F(PromotResourceLoadQueueTest, OverlongIdsAndFailedWritesFail) {
    LocalPromotionServer server;
    Use(server);
    // The bound is 64 characters: an id of 65 fails, and one of exactly 64 is downloaded and
    // stored.
    auto overlong = queue.GetResourceLoader(true, Record(T::Icon, std::string(65, '7'), "icon_101.png"));
    auto longest = queue.GetResourceLoader(true, Record(T::Icon, std::string(64, '8'), "icon_102.png"));
    // A folder in place of the target file makes the write fail after a good download. The loader
    // must then end as Failed with no data, even though the bytes arrived.
    std::filesystem::create_directories(PromotCache::CachesDir() + "0_1010.png");  // the name is taken
    auto unwritable = queue.GetResourceLoader(true, Record(T::Icon, "1010", "icon_103.png"));
    ASSERT_TRUE(Settled({overlong, longest, unwritable}));
    EXPECT_EQ(overlong->state, State::Failed);
    EXPECT_EQ(longest->state, State::Success);
    EXPECT_EQ(unwritable->state, State::Failed);
    EXPECT_EQ(unwritable->data, nullptr);
    EXPECT_TRUE(world.log().Contains("SaveFileToCachesDir WriteAllBytes", engine::LogType::Error));
    EXPECT_TRUE(engine::File::Exists(PromotCache::CachesDir() + "0_" + std::string(64, '8') + ".png"));
    EXPECT_EQ(CachedNames().size(), 2u);  // that file and the folder in the way
}

TEST_F(PromotResourceLoadQueueTest, AKillMidDownloadLeavesNoFileForTheNextStart) {
    const std::string started = (folder.path() / "started").string();
    {
        // At 30 s the reply takes far longer than the parent waits after the start marker, so the
        // kill falls within the download.
        LocalPromotionServer slow({.fault = "slow", .slowSeconds = 30});
        Use(slow);
        (void)PromotCache::CachesDir();  // resolved before the child copies the engine
        // The child gets its own copy of queue and world, so what it does to them is not seen in
        // the parent. The cache folder on disk is shared by both.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            queue.GetResourceLoader(true, Record(T::ShortVideo, "117", "clip.final.mp4"));
            engine::File::WriteAllText(started, "1");
            // The condition is never true, so frames keep running for up to 60 s, until the
            // parent's kill ends the process.
            test_support::RunFramesUntil(world, [] { return false; }, 60.0);
            // _exit skips destructors and the test framework's own ending, so the child does not
            // tear down the folder and the server that the parent still uses.
            _exit(0);
        }
        // Polls for the marker up to 200 times at 50 ms, 10 s in all. The further 300 ms after the
        // loop let the transfer get under way.
        for (int i = 0; i < 200 && !engine::File::Exists(started); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(child, SIGKILL);
        int status = 0;
        // Returns when the child is gone, so it can no longer write while the cache is checked,
        // and no zombie process is left.
        waitpid(child, &status, 0);
        EXPECT_TRUE(engine::File::Exists(started));
        EXPECT_FALSE(PromotCache::CheckCachesDirFileExit("4_117.mp4"));
    }
    LocalPromotionServer server;
    Use(server);
    // Plays the next start: the parent's own queue has no loader for this id, so the clip is
    // fetched afresh and must match its digest on disk.
    auto loader = queue.GetResourceLoader(true, Record(T::ShortVideo, "117", "clip.final.mp4"));
    ASSERT_TRUE(Settled({loader}));
    EXPECT_EQ(loader->state, State::Success);
    EXPECT_EQ(engine::Digest::Md5HexOfFile(PromotCache::CachesDir() + "4_117.mp4"), loader->resourceInfo->md5);
}

}  // namespace
}  // namespace game::PromotSystem
