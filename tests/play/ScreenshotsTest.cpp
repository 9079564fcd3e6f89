#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/io/Bitmap.h"
#include "platform/io/ImageCodec.h"
#include "platform/testing/TempFolder.h"
#include "tests/play/GameRun.h"
#include "tests/play/LevelRules.h"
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

// The picture "NN-name.png" of a run's picture folder, whatever its number.
engine::Bitmap Shot(const fs::path& folder, const std::string& name) {
    std::optional<engine::Bitmap> img;
    for (const std::string& file : PngsIn(folder))
        if (file.size() > 3 && file.substr(3) == name + ".png") img = Load(folder / file);
    EXPECT_TRUE(img) << name << " was not written";
    return img ? *img : engine::Bitmap{};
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
    // The same lines (services log from their own threads, so the order may differ; how long
    // a refused connection took, and so the frame its failure is seen in, is the machine's, not
    // the game's).
    auto sorted = [](std::vector<std::string> lines) {
        static const std::regex took(R"(after [0-9]+ ms)");
        static const std::regex stamp(R"(Time:[0-9.e+-]+)");
        for (std::string& line : lines)
            line = std::regex_replace(std::regex_replace(line, took, "after N ms"), stamp, "Time:T");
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


// The player's own picture: level 1 won, the win panel's capture button, the preview's save.
TEST(ScreenshotRuns, AScreenshotFromTheWinPanelShowsTheWonLevelAndLeavesItFrozen) {
    engine::testing::TempFolder folder;
    const fs::path data = folder.path() / "data";
    SavedStore::Write(data, LevelRules().WonUpTo(0, 0));
    std::vector<std::string> extra = {"--screenshot-dir", folder / "shots"};
    extra.insert(extra.end(), kPictureRun.begin(), kPictureRun.end());
    GameRun run = GameRun::Play(data, PlayFolder() / "screenshot-win-panel.txt", 70, extra);
    ASSERT_EQ(run.exitCode, 0) << run.Tail();
    for (const std::string& line : run.LinesStartingWith("[error] Input script")) ADD_FAILURE() << line;
    ASSERT_EQ(run.LinesStartingWith("Level ").size(), 1u) << run.Tail();

    // One dated JPEG in the product's folder of the data folder, at the size fitted to the
    // 1280 x 720 screen.
    const auto saved = run.LinesStartingWith("Save Screenshot ");
    ASSERT_EQ(saved.size(), 1u) << run.Tail();
    const fs::path picture = saved[0].substr(std::string("Save Screenshot ").size());
    EXPECT_EQ(picture.parent_path(), data / "Car Park");
    EXPECT_TRUE(std::regex_match(picture.filename().string(), std::regex(R"(\d{14}\.jpg)"))) << picture;
    auto bytes = engine::File::ReadAllBytes(picture.string());
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 2u);
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xD8) << "JPEG";
    const auto shot = engine::ImageCodec::Decode(*bytes, 3);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1280);
    EXPECT_EQ(shot->height, 720);
    // It shows what the game drew: points of the level around the panel (the sky above it,
    // the ground below its left side) match the game's own picture of the same moment's scene.
    const engine::Bitmap closed = Shot(folder.path() / "shots", "closed");
    ASSERT_EQ(closed.width, 640);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{320, 6}, {60, 340}, {600, 340}}) {
        const Rgb a = At(*shot, 2 * x, 2 * y), b = At(closed, x, y);
        EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 40) << x << "," << y;
    }
    // The preview closed onto the won level still frozen: two seconds later nothing moved.
    engine::Bitmap diff;
    const int moved = Compare(Shot(folder.path() / "shots", "closed-later"), closed, 8, diff);
    EXPECT_EQ(moved, 0);
}

}  // namespace
}  // namespace play_test
