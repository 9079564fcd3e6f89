/*
 * Exercises the promotion cache on real files in a temporary folder, together with the loader that
 * fills it. The cache tests cover where the folder lies, which names it accepts, that a file is
 * written once and how old files are pruned. The loader tests hand bytes straight to SetData,
 * which checks the digest and the file name before it keeps them, and then ask GetSprite to decode
 * them. A loader can therefore succeed at first and still turn to Failed when its picture is
 * wanted. Many checks read the world's log, so message texts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/io/Clock.h"
#include "platform/io/DateTime.h"
#include "platform/io/Digest.h"
#include "platform/io/File.h"
#include "platform/io/Bitmap.h"
#include "platform/io/ImageCodec.h"
#include "platform/render/Sprite.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "tests/promotion/CachedNames.h"
#include "promotion/PromotCache.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotResourceInfoLoader.h"

namespace game::PromotSystem {
namespace {

using test_support::CachedNames;

using engine::RuntimePlatform;
using State = PromotResourceInfoLoaderState;

// Copies just the characters, without a terminating zero, so digests and file contents cover the
// text alone.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The address is not fetched here, as the tests pass bytes to the loader themselves; it only turns
// up in an error message.
std::shared_ptr<PromotResponseBodyResourceInfo> Record(PromotResourceType type, std::string id, std::string name,
                                                       std::string md5) {
    auto r = std::make_shared<PromotResponseBodyResourceInfo>();
    r->resource_type = type;
    r->resource_id = std::move(id);
    r->name = std::move(name);
    r->md5 = std::move(md5);
    r->url = "https://127.0.0.1:1/files/x";
    return r;
}

class PromotCacheTest : public ::testing::Test {
protected:
    // The debug switch is static and is turned off again in the destructor, so it does not stay on
    // for tests outside this fixture.
    PromotCacheTest() {
        PromotDebug::SetDebug(true);
        engine::Application::SetPersistentDataPath(folder.path().string());
    }
    ~PromotCacheTest() override { PromotDebug::SetDebug(false); }

    engine::testing::TempFolder folder;
    engine::testing::World world;
};

TEST_F(PromotCacheTest, FolderPerPlatform) {
    // Each case maps a platform and its temporary path to the shared folder and the app's own. On
    // external storage the carpark and truck packages both get /storage/emulated/0/cachePromot/,
    // while a path under /data/user gives the app's own cache for both. The editor drops the last
    // two parts of /home/u/.cache/Maker/CarPark to reach /home/u/.cache/cachePromot/; the Linux
    // player stays inside its own cache.
    struct Case {
        RuntimePlatform platform;
        std::string temp, caches, self;
    } cases[] = {
        {RuntimePlatform::Android, "/storage/emulated/0/Android/data/com.example.carpark/cache",
         "/storage/emulated/0/cachePromot/", "/storage/emulated/0/Android/data/com.example.carpark/cache/"},
        {RuntimePlatform::Android, "/storage/emulated/0/Android/data/com.example.truck/cache",
         "/storage/emulated/0/cachePromot/", "/storage/emulated/0/Android/data/com.example.truck/cache/"},
        {RuntimePlatform::Android, "/data/user/0/com.example.carpark/cache", "/data/user/0/com.example.carpark/cache/",
         "/data/user/0/com.example.carpark/cache/"},
        {RuntimePlatform::IPhonePlayer, "/var/app/Library/Caches", "/var/app/Library/Caches/", "/var/app/Library/Caches/"},
        {RuntimePlatform::LinuxEditor, "/home/u/.cache/Maker/CarPark", "/home/u/.cache/cachePromot/",
         "/home/u/.cache/Maker/CarPark"},
        {RuntimePlatform::LinuxPlayer, "/home/u/.cache/carpark", "/home/u/.cache/carpark/cachePromot/",
         "/home/u/.cache/carpark/cachePromot/"},
    };
    for (const auto& c : cases) {
        auto f = PromotCache::FoldersFor(c.platform, c.temp);
        EXPECT_EQ(f.caches, c.caches) << c.temp;
        EXPECT_EQ(f.self, c.self) << c.temp;
    }
    // This run's folder: a folder of its own under the app's cache, made on first use.
    EXPECT_EQ(PromotCache::CachesDir(), engine::Application::temporaryCachePath() + "/cachePromot/");
    EXPECT_TRUE(std::filesystem::is_directory(PromotCache::CachesDir()));
    EXPECT_TRUE(world.log().Contains("PromotCache.CachesDir:" + PromotCache::CachesDir()));
}

TEST_F(PromotCacheTest, AnUnusableSharedFolderFallsBackToTheAppsOwn) {
    engine::Application::SetPlatform(RuntimePlatform::LinuxEditor);
    engine::Application::SetPersistentDataPath((folder.path() / "maker" / "game").string());
    const std::string self = engine::Application::temporaryCachePath();
    // A plain file takes the name the shared folder needs, so no folder can be made there and the
    // cache has to fall back.
    ASSERT_TRUE(engine::File::WriteAllText((folder.path() / "maker" / "cachePromot").string(), "in the way"));
    // The cache folder ends in a slash but the app's own path does not, which is why the saved
    // file's path below still has a single one.
    EXPECT_EQ(PromotCache::CachesDir(), self + "/");
    EXPECT_EQ(PromotCache::SelfCacheDir(), self);
    EXPECT_TRUE(world.log().Contains("PromotCache --> Common CacheFolder:" + (folder.path() / "maker").string() +
                                         "/cachePromot/ Access Denied! --> Use Self Cache Folder:" + self,
                                     engine::LogType::Error));
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", Bytes("x"), false), self + "/0_1.png");
}

// The accepted names show the limits: the extension may be missing or up to eight characters long,
// so jpeg1234 passes and jpeg12345 does not. A leading or trailing dot, a blank, a separator or a
// hyphen in the extension is refused, though a hyphen before the dot is fine.
TEST_F(PromotCacheTest, OnlyPlainNamesNameFiles) {
    for (const char* good : {"3_55.jpg", "0_9icon", "4_117.mp4", "1_a-B_9.png", "2_7.jpeg1234"}) {
        EXPECT_TRUE(PromotCache::IsValidFileName(good)) << good;
    }
    for (const char* bad : {"", "0_9../../icon", "0_9nested/icon", "0_9.", ".hidden", "2_7.jpeg12345", "0_1.p-g",
                            "0_1 2.png", "0_1\\x.png", "/etc/passwd"}) {
        EXPECT_FALSE(PromotCache::IsValidFileName(bad)) << bad;
        // An empty path is how a refused save is reported; the folder is checked at the end to
        // show that none of these names left a file.
        EXPECT_EQ(PromotCache::SaveFileToCachesDir(bad, Bytes("x"), true), "") << bad;
    }
    EXPECT_TRUE(CachedNames().empty());
}

TEST_F(PromotCacheTest, AFileIsWrittenOnce) {
    const std::string path = PromotCache::SaveFileToCachesDir("3_55.jpg", Bytes("first"), false);
    EXPECT_EQ(path, PromotCache::CachesDir() + "3_55.jpg");
    // The second save returns the path as if it had written, yet the contents stay "first": an
    // existing file wins over new bytes.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir("3_55.jpg", Bytes("second"), false), path);
    EXPECT_EQ(*engine::File::ReadAllText(path), "first");
    EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath("3_55.jpg"), path);
    EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath("3_56.jpg"), "");
    EXPECT_EQ(CachedNames(), std::vector<std::string>{"3_55.jpg"});  // no partial file left behind
    EXPECT_EQ(PromotCache::FileUrl(path), "file://" + path);
}

TEST_F(PromotCacheTest, PruneKeepsTheNewest) {
    const auto base = engine::DateTime(2026, 1, 1, 12, 0, 0);
    // Saves a file and sets its write time, since files planted within moments of each other could
    // not be told apart by age. A failed ASSERT inside the lambda leaves only the lambda, not the
    // test.
    auto plant = [&](const std::string& name, int minutes) {
        ASSERT_NE(PromotCache::SaveFileToCachesDir(name, Bytes(name), false), "");
        engine::File::SetLastWriteTime(PromotCache::GetCacheFullPath(name), base.AddSeconds(60.0 * minutes));
    };
    for (int i = 0; i < 12; ++i) plant("4_" + std::to_string(i) + ".mp4", i);
    plant("0_1.png", 0);
    plant("other-game-file", 1);
    engine::File::WriteAllText(PromotCache::CachesDir() + ".4_99.mp4.tmp", "cut short");

    PromotCache::ClaimCachesDirFiles(10, 0);  // a limit of 0 keeps every image
    // Twelve videos are cut to ten, so the two oldest, 4_0 and 4_1, go, and the unfinished .tmp
    // file goes with them. Ten videos, 0_1.png and other-game-file make the 12 names left.
    auto names = CachedNames();
    EXPECT_EQ(names.size(), 12u);
    for (const char* gone : {"4_0.mp4", "4_1.mp4", ".4_99.mp4.tmp"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
    }
    EXPECT_TRUE(world.log().Contains("Video Count:12 maxVideoCount:10"));
    EXPECT_TRUE(world.log().Contains("Delete Cache File4_0.mp4 -> "));

    PromotCache::ClaimCachesDirFiles(0, 1);  // video limit 0: none deleted; images down to the newest
    // The file without an extension counts as an image. It is a minute newer than 0_1.png, so with
    // a limit of one the picture goes and 11 names are left.
    names = CachedNames();
    EXPECT_EQ(names.size(), 11u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "other-game-file"), 1);
}

// The digest is compared exactly: the same value in capitals is refused, and so is an empty one.
// The log line gives the expected digest first and the computed one second.
TEST_F(PromotCacheTest, DigestIsExactLowerCase) {
    const auto bytes = Bytes("promoted picture");
    const std::string md5 = engine::Digest::Md5Hex(bytes);
    std::string upper = md5;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(PromotResourceInfoLoader::CheckMd5(bytes, md5));
    EXPECT_FALSE(PromotResourceInfoLoader::CheckMd5(bytes, upper));
    EXPECT_FALSE(PromotResourceInfoLoader::CheckMd5(bytes, ""));
    EXPECT_TRUE(world.log().Contains("FileMD5:" + upper + ", current md5 " + md5));
}

TEST_F(PromotCacheTest, SetDataAcceptsOnlyVerifiedBytesUnderAPlainName) {
    const auto bytes = Bytes("promoted picture");
    const std::string md5 = engine::Digest::Md5Hex(bytes);
    struct Case {
        std::string name, md5;
        const std::vector<uint8_t>* bytes;
        State state;
    };
    const std::vector<uint8_t> empty;
    // Only the first case passes. Its stored name keeps just the last extension, so a.b.jpg with
    // id 1 becomes 3_1.jpg. The two path cases carry a matching digest, so it is the name alone
    // that fails them.
    const Case cases[] = {
        {"a.b.jpg", md5, &bytes, State::Success},
        {"a.jpg", md5, nullptr, State::Failed},
        {"a.jpg", md5, &empty, State::Failed},
        {"a.jpg", "", &bytes, State::Failed},
        {"a.jpg", engine::Digest::Md5Hex(std::string_view("other")), &bytes, State::Failed},
        {"nested/icon", md5, &bytes, State::Failed},
        {"../../icon", md5, &bytes, State::Failed},
    };
    // Raised before use, so the cases get ids 1 to 7 in order. The log checks below depend on
    // this: 2 is the null pointer, 5 the wrong digest and 6 nested/icon, so reordering the cases
    // means changing those texts.
    int id = 0;
    for (const auto& c : cases) {
        PromotResourceInfoLoader loader(Record(PromotResourceType::FullScreenHouseAd, std::to_string(++id), c.name, c.md5));
        loader.SetData(c.bytes);
        EXPECT_EQ(loader.state, c.state) << c.name;
        EXPECT_EQ(loader.data != nullptr, c.state == State::Success) << c.name;
        EXPECT_EQ(loader.ToString(), "(" + std::to_string(id) + "," + PromotResourceInfoLoaderStateName(c.state) + ")");
    }
    EXPECT_EQ(CachedNames(), std::vector<std::string>{"3_1.jpg"});
    // Each failure names its cause: no bytes at all, or bytes whose digest does not match.
    EXPECT_TRUE(world.log().Contains("download failed (no bytes)(2,FullScreenHouseAd,", engine::LogType::Error));
    // Without bytes the loader fails before the digest is compared, so no digest message may
    // appear for id 2.
    EXPECT_FALSE(world.log().Contains("Error Data File MD5(2,", engine::LogType::Error));
    EXPECT_TRUE(world.log().Contains("Error Data File MD5(5,FullScreenHouseAd,", engine::LogType::Error));
    EXPECT_TRUE(world.log().Contains("refused cache file name:3_6nested/icon", engine::LogType::Error));
    // Nothing was written beside the cache folder either.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (e.is_regular_file()) EXPECT_EQ(e.path().filename(), "3_1.jpg") << e.path();
    }
}

TEST_F(PromotCacheTest, PictureAndPathOfASuccess) {
    // Three by two pixels with three channels need the 18 bytes given here.
    engine::Bitmap image{3, 2, 3, std::vector<uint8_t>(18, 200)};
    const auto png = engine::ImageCodec::EncodePng(image);
    PromotResourceInfoLoader loader(Record(PromotResourceType::Icon, "9", "icon", engine::Digest::Md5Hex(png)));
    EXPECT_EQ(loader.GetSprite(), nullptr);  // not loaded yet
    EXPECT_EQ(loader.GetFilePath(), "");
    loader.SetData(&png);
    auto sprite = loader.GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite, loader.GetSprite());  // decoded once
    EXPECT_EQ(sprite->rect().width, 3);
    EXPECT_EQ(sprite->rect().height, 2);
    EXPECT_EQ(sprite->normalizedPivot().x, 0.5f);
    // The name "icon" has no extension, so it is appended whole to the type and id.
    EXPECT_EQ(loader.GetFilePath(), PromotCache::CachesDir() + "0_9icon");

    // The digest is taken from the garbage itself, so SetData accepts it. Only GetSprite finds
    // that it is no picture, and it then turns the state from Success to Failed and drops the
    // data.
    const auto garbage = Bytes("not a picture");
    PromotResourceInfoLoader bad(Record(PromotResourceType::Icon, "10", "x.png", engine::Digest::Md5Hex(garbage)));
    bad.SetData(&garbage);
    ASSERT_EQ(bad.state, State::Success);
    EXPECT_EQ(bad.GetSprite(), nullptr);
    EXPECT_EQ(bad.state, State::Failed);
    EXPECT_EQ(bad.data, nullptr);
    EXPECT_TRUE(world.log().Contains("https://127.0.0.1:1/files/xexcept :", engine::LogType::Error));
}

// The picture holds 4096 x 4096 x 3 = 50,331,648 bytes of one value. Its digest matches, so
// SetData succeeds, and the size is refused only when the sprite is asked for.
TEST_F(PromotCacheTest, APictureLargerThanThePanelsTakeIsRefused) {
    const engine::Bitmap big{.width = 4096, .height = 4096, .channels = 3, .pixels = std::vector<uint8_t>(4096 * 4096 * 3, 40)};
    const auto png = engine::ImageCodec::EncodePng(big);
    PromotResourceInfoLoader loader(Record(PromotResourceType::Icon, "11", "big.png", engine::Digest::Md5Hex(png)));
    loader.SetData(&png);
    ASSERT_EQ(loader.state, State::Success);
    EXPECT_EQ(loader.GetSprite(), nullptr);
    EXPECT_EQ(loader.state, State::Failed);
    EXPECT_TRUE(world.log().Contains("refusing an image of 4096 x 4096 pixels", engine::LogType::Error));
}

}  // namespace
}  // namespace game::PromotSystem
