#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dev/promotion/LogApplicationPath.h"
#include "dev/promotion/MedaiPlayerTestDemo.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/File.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "promotion/PromotCache.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

void Touch(const fs::path& path, const std::string& bytes = "x") { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// A bench on a fresh engine whose data and streaming-assets folders are the test's own.
struct Bench : ::testing::Test {
    engine::testing::World world;
    engine::testing::TempFolder data;
    fs::path assets = data.path() / "assets";

    Bench() {
        engine::Application::SetPersistentDataPath((data.path() / "save").string());
        fs::create_directories(assets);
        engine::Application::SetStreamingAssetsPath(assets.string());
    }
    engine::Text* AddLabel(GameObject* parent) {
        GameObject* label = world.Create("Text");
        label->transform()->SetParent(parent->transform(), false);
        return label->AddComponent<engine::Text>();
    }
};

using PlayerBench = Bench;

// The next speed follows the current one in the list, wrapping at the end; a speed the list
// does not hold starts it again.
TEST_F(PlayerBench, NextSpeedWalksTheListAndStartsAgainFromASpeedItDoesNotHold) {
    auto* demo = world.Create("Demo")->AddComponent<MedaiPlayerTestDemo>();
    for (auto [from, next] : std::vector<std::pair<float, float>>{{1, 2}, {2, 4}, {4, 0.5f}, {3, 0.5f}, {0.5f, 1}}) {
        SCOPED_TRACE(from);
        demo->SetSpeed(from);
        demo->NextSpeed();
        EXPECT_EQ(demo->currentSpeed, next);
    }
    demo->speedList.clear();
    demo->NextSpeed();
    EXPECT_EQ(demo->currentSpeed, 1.0f);
}

// A folder given with a trailing slash is scanned without it; extensions match in any case;
// sub-folders, links and other files stay out; a button past the list shows "Null" and does
// nothing, one on the list loads its file from the folder.
TEST_F(PlayerBench, ScanListsTheFoldersOwnClipsOnTheButtons) {
    const fs::path folder = data.path() / "clips";
    fs::create_directories(folder / "inner.mp4");
    Touch(folder / "clip.MP4");
    Touch(folder / "b.mp4");
    Touch(folder / "notes.txt");
    Touch(folder / "inner.mp4" / "deep.mp4");
    fs::create_symlink(folder / "b.mp4", folder / "link.mp4");

    GameObject* root = world.Create("Demo");
    auto* demo = root->AddComponent<MedaiPlayerTestDemo>();
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = world.Create("File" + std::to_string(i));
        demo->buttons.emplace_back(b->AddComponent<engine::Button>());
        labels.push_back(AddLabel(b));
    }
    world.Step(2);
    EXPECT_EQ(labels[2]->text, "Null");  // the cache is empty: nothing listed at first

    demo->ScanVideoFile(folder.string() + "/");
    EXPECT_EQ(demo->videoFolder, folder.string());
    EXPECT_EQ(demo->videoFiles, (std::vector<std::string>{"b.mp4", "clip.MP4"}));
    EXPECT_TRUE(world.log().Contains("ScanVideoFile: 2 in Folder" + folder.string() + "->", engine::LogType::Error));
    EXPECT_EQ(labels[0]->text, "b.mp4");
    EXPECT_EQ(labels[1]->text, "clip.MP4");
    EXPECT_EQ(labels[2]->text, "Null");

    const std::string before = demo->currentVideoName;
    demo->buttons[2]->onClick.Invoke();
    EXPECT_EQ(demo->currentVideoName, before);
    EXPECT_FALSE(world.log().Contains("LoadVideo:"));
    demo->buttons[1]->onClick.Invoke();
    EXPECT_EQ(demo->currentVideoName, folder.string() + "/clip.MP4");
    EXPECT_TRUE(world.log().Contains("LoadVideo:" + folder.string() + "/clip.MP4 -> "));

    demo->ScanVideoFile((data.path() / "missing").string());
    EXPECT_TRUE(demo->videoFiles.empty());
    EXPECT_EQ(labels[0]->text, "Null");
}

using PathsBench = Bench;

// The folder list: five lines behind labels padded to 33 characters, the cache first; the
// bench's "open" writes the cache folder instead of handing a path to the platform as a link.
TEST_F(PathsBench, ShowsTheFoldersBehindPaddedLabels) {
    GameObject* root = world.Create("Paths");
    auto* bench = root->AddComponent<LogApplicationPath>();
    bench->infoText = world.Create("Info")->AddComponent<engine::InputField>();
    bench->infoText->set_text("old lines");
    bench->LogApplicationPathInfo();
    std::vector<std::string> lines = Lines(bench->infoText->text());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "");
    const std::vector<std::string> folders = {
        PromotSystem::PromotCache::CachesDir(), engine::Application::dataPath(),
        engine::Application::temporaryCachePath(), engine::Application::persistentDataPath(),
        engine::Application::streamingAssetsPath()};
    for (size_t i = 0; i < folders.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string& line = lines[i + 1];
        EXPECT_EQ(line.substr(33, folders[i].size()), folders[i]);
        EXPECT_EQ(line.find(" ->Time  ", 33), 33 + folders[i].size());
    }
    EXPECT_EQ(lines[1].substr(0, 33), " Caculate CachesDir:             ");

    bench->OpenCacheFolder();
    EXPECT_NE(bench->infoText->text().find(PromotSystem::PromotCache::CachesDir() + " ->Time  "), std::string::npos);
    EXPECT_TRUE(engine::Application::openedURLs().empty());

    bench->infoText = nullptr;
    bench->AsppendInfo("no view");
    EXPECT_TRUE(world.log().Contains("no view ->Time  ", engine::LogType::Error));
}

// Copying keeps a file the cache already holds and still gives its path; a name the cache
// would refuse is neither read nor written; a missing file reports the read's error.
TEST_F(PathsBench, CopiesStreamingAssetsIntoTheCacheOnlyUnderCacheNames) {
    Touch(assets / "fresh.png", "new picture");
    Touch(assets / "kept.mp4", "new clip");
    Touch(assets / "bad name.png", "x");
    const std::string keptPath = PromotSystem::PromotCache::GetCacheFullPath("kept.mp4");
    Touch(keptPath, "old clip");

    GameObject* root = world.Create("Paths");
    auto* bench = root->AddComponent<LogApplicationPath>();
    bench->infoText = world.Create("Info")->AddComponent<engine::InputField>();
    bench->ItemPaths = {"fresh.png", "kept.mp4", "bad name.png", "../save/x.png", "gone.png"};
    bench->TryToCacheItem();
    world.Step(30);

    const std::string info = bench->infoText->text();
    EXPECT_NE(info.find("Start ToCache Item Count:5"), std::string::npos);
    EXPECT_NE(info.find("End ToCache Item Count:5"), std::string::npos);
    EXPECT_NE(info.find("Write ToCache File :" + PromotSystem::PromotCache::GetCacheFullPath("fresh.png")),
              std::string::npos);
    EXPECT_NE(info.find("Write ToCache File :" + keptPath), std::string::npos);
    EXPECT_NE(info.find("WriteItemToCache:  file://" + assets.string() + "/gone.png"), std::string::npos);
    EXPECT_NE(info.find("WriteItemToCache Error:"), std::string::npos);
    EXPECT_EQ(info.find("file://" + assets.string() + "/bad name.png"), std::string::npos);
    EXPECT_EQ(info.find("/../save/x.png"), std::string::npos);

    EXPECT_EQ(engine::File::ReadAllText(PromotSystem::PromotCache::GetCacheFullPath("fresh.png")), "new picture");
    EXPECT_EQ(engine::File::ReadAllText(keptPath), "old clip");
    EXPECT_FALSE(fs::exists(PromotSystem::PromotCache::GetCacheFullPath("gone.png")));
    EXPECT_FALSE(fs::exists(data.path() / "save" / "x.png"));
}

}  // namespace
}  // namespace game
