#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameTypes.h"
#include "dev/promotion/PromotSystemDemo.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "promotion/PromotBannerType.h"
#include "promotion/PromotMoreGamesList.h"
#include "services/SDKBannerAdComponent.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {
namespace {

const std::string kContent = std::string(CARPARK_SOURCE_DIR) + "/content";
const char* const kScenes[] = {"PromotSystemDemo", "LogApplicationPath", "MedaiPlayerTestDemo"};

// A size that names no banner kind only logs the dropdown's error: the banner keeps its size
// and is neither hidden nor shown again.
TEST(PromotionDemo, ABannerSizeThatDoesNotParseOnlyLogsTheDropdownsError) {
    engine::testing::World world;
    RegisterGameTypes(world.engine().types());
    engine::GameObject* bench = world.Create("Demo");
    auto* demo = bench->AddComponent<PromotSystemDemo>();
    demo->bannerAdItem = bench->AddComponent<SDKBannerAdComponent>();
    demo->bannerAdItem->ShowOption.Size = PromotSystem::PromotBannerType::Banner;
    auto* size = world.Create("Size")->AddComponent<DropDownItem>();
    size->_value = "Huge";
    world.log().Clear();
    demo->ChangeBannerType(size);
    const auto errors = world.log().Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("Parse Value(Huge)"), std::string::npos) << errors[0];
    EXPECT_EQ(demo->bannerAdItem->ShowOption.Size, PromotSystem::PromotBannerType::Banner);
    EXPECT_EQ(world.log().Count(engine::LogType::Log), 0u) << "no banner load or close";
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
