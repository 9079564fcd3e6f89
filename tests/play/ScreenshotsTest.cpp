#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/Bitmap.h"
#include "platform/io/ImageCodec.h"
#include "platform/testing/TempFolder.h"
#include "tests/play/GameRun.h"
#include "tests/play/SavedStore.h"

namespace play_test {
namespace {

namespace fs = std::filesystem;

fs::path PlayFolder() { return fs::path(CARPARK_SOURCE_DIR) / "tests" / "play"; }
// The reviewed pictures; scripts/update-goldens.sh makes them again from tour.txt.
fs::path GoldenFolder() { return PlayFolder() / "golden"; }
// The tour's random numbers start from one seed, so each run draws the same pictures.
const std::vector<std::string> kPictureRun = {"--seed", "1", "--screenshot-size", "640x360"};

std::vector<std::string> PngsIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<engine::Bitmap> Load(const fs::path& file) {
    auto bytes = engine::File::ReadAllBytes(file.string());
    if (!bytes) return std::nullopt;
    return engine::ImageCodec::Decode(*bytes, 3);
}

struct Rgb {
    int r, g, b;
};
Rgb At(const engine::Bitmap& img, int x, int y) {  // y from the top, as the pictures are stored
    const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 3];
    return {p[0], p[1], p[2]};
}

// Pixels with a channel more than `tolerance` apart; `diff` shows them red over the golden,
// dimmed.
int Compare(const engine::Bitmap& got, const engine::Bitmap& want, int tolerance, engine::Bitmap& diff) {
    diff = want;
    int over = 0;
    for (size_t i = 0; i + 2 < want.pixels.size(); i += 3) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(got.pixels[i + c] - want.pixels[i + c]));
        if (worst > tolerance) {
            ++over;
            diff.pixels[i] = 255;
            diff.pixels[i + 1] = diff.pixels[i + 2] = 0;
        } else {
            for (size_t c = 0; c < 3; ++c) diff.pixels[i + c] = static_cast<uint8_t>(want.pixels[i + c] / 3);
        }
    }
    return over;
}

// One tour of every shipped scene, drawn at 640 x 360, shared by the tests below.
class Screens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new engine::testing::TempFolder();
        std::vector<std::string> extra = {"--screenshot-dir", *folder_ / "shots"};
        extra.insert(extra.end(), kPictureRun.begin(), kPictureRun.end());
        run_ = new GameRun(GameRun::Play(folder_->path() / "data", PlayFolder() / "tour.txt", 60, extra));
    }
    static void TearDownTestSuite() {
        delete run_;
        delete folder_;
    }
    static fs::path Shots() { return folder_->path() / "shots"; }
    // The picture "NN-name.png", whatever its number.
    static engine::Bitmap Shot(const std::string& name) {
        std::optional<engine::Bitmap> img;
        for (const std::string& file : PngsIn(Shots()))
            if (file.size() > 3 && file.substr(3) == name + ".png") img = Load(Shots() / file);
        EXPECT_TRUE(img) << name << " was not written\n" << run_->Tail();
        return img ? *img : engine::Bitmap{};
    }

    static engine::testing::TempFolder* folder_;
    static GameRun* run_;
};
engine::testing::TempFolder* Screens::folder_ = nullptr;
GameRun* Screens::run_ = nullptr;

TEST_F(Screens, EveryPictureOfTheTourMatchesItsReviewedGolden) {
    ASSERT_EQ(run_->exitCode, 0) << run_->Tail();
    const std::vector<std::string> shots = PngsIn(Shots());
    EXPECT_EQ(shots, PngsIn(GoldenFolder())) << "a picture without a golden (or the reverse): "
                                                "review the pictures and run scripts/update-goldens.sh";
    const fs::path diffs = fs::current_path() / "screen-diffs";
    for (const std::string& name : shots) {
        const auto want = Load(GoldenFolder() / name);
        if (!want) continue;
        const auto shot = Load(Shots() / name);
        ASSERT_TRUE(shot) << name;
        const engine::Bitmap& got = *shot;
        ASSERT_EQ(got.width, want->width) << name;
        ASSERT_EQ(got.height, want->height) << name;
        engine::Bitmap diff;
        const int over = Compare(got, *want, 8, diff);
        // At most 0.1% of the pixels may differ by more than 8 in a channel.
        if (over * 1000 > want->width * want->height) {
            fs::create_directories(diffs);
            engine::File::WriteAllBytes((diffs / name).string(), engine::ImageCodec::EncodePng(diff));
            ADD_FAILURE() << name << ": " << over << " pixels differ; the difference is in " << (diffs / name).string();
        }
    }
}

TEST_F(Screens, KnownPointsShowWhatTheGameDraws) {
    // The menu's Play button is green; the title's letters are drawn inside its rect.
    const engine::Bitmap cover = Shot("cover");
    ASSERT_EQ(cover.width, 640);
    const Rgb play = At(cover, 265, 187);
    EXPECT_GT(play.g, play.r + 60);
    EXPECT_GT(play.g, play.b + 60);
    int lit = 0;
    for (int y = 65; y < 110; ++y)
        for (int x = 190; x < 450; ++x) lit += At(cover, x, y).r > 230 && At(cover, x, y).b > 230;
    EXPECT_GT(lit, 500);

    // In the level: grey asphalt under the car, the blue car in the middle, the sky above.
    const engine::Bitmap drive = Shot("level-drive");
    ASSERT_EQ(drive.width, 640);
    const Rgb ground = At(drive, 320, 330);
    EXPECT_LT(std::abs(ground.r - ground.b), 20);
    EXPECT_LT(ground.g, 120);
    const Rgb car = At(drive, 300, 140);
    EXPECT_GT(car.b, car.r + 100);
}

TEST(ScreenshotRuns, DrawingLeavesTheGameAsItWas) {
    engine::testing::TempFolder plain, pictured;
    const fs::path script = PlayFolder() / "main-road.txt";
    GameRun without = GameRun::Play(plain.path() / "data", script, 120, {"--seed", "1"});
    std::vector<std::string> extra = {"--screenshot-dir", pictured / "shots"};
    extra.insert(extra.end(), kPictureRun.begin(), kPictureRun.end());
    GameRun with = GameRun::Play(pictured.path() / "data", script, 120, extra);
    ASSERT_EQ(without.exitCode, 0) << without.Tail();
    ASSERT_EQ(with.exitCode, 0) << with.Tail();

    // Every saved entry alike, bar the analytics id: each install makes its own.
    Entries saved[2] = {SavedStore::Read(plain.path() / "data"), SavedStore::Read(pictured.path() / "data")};
    for (Entries& e : saved) EXPECT_EQ(e.erase("LumetraUserId"), 1u);
    EXPECT_EQ(saved[0], saved[1]);
    // The same lines (services log from their own threads, so the order may differ).
    auto sorted = [](std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const auto a = sorted(without.lines), b = sorted(with.lines);
    std::vector<std::string> onlyWithout, onlyWith;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyWithout));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyWith));
    EXPECT_EQ(onlyWithout, std::vector<std::string>{});
    EXPECT_EQ(onlyWith, std::vector<std::string>{});

    // One picture per finished scene load, in load order.
    std::vector<std::string> expected;
    const std::vector<std::string> scenes = with.Scenes();
    for (size_t i = 0; i < scenes.size(); ++i)
        expected.push_back((i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + scenes[i] + ".png");
    EXPECT_EQ(PngsIn(pictured.path() / "shots"), expected);
}

}  // namespace
}  // namespace play_test
