/*
 * Fills the level pages from the data table and picks the page to open. Start takes the keys of
 * the level table, sets the pager's page count, has the tile maker build the tiles and gives each
 * tile's icon its level, stars and lock state from the record under the same index. The opening
 * page is set last, from the player's current level.
 */
#include "levels/select/LevelSelect.h"

#include <charconv>
#include <cmath>
#include <string>

#include "levels/select/LevelIcon.h"
#include "platform/core/Debug.h"
#include "shell/data/Main.h"
#include "shell/data/VexLevelDataData.h"
#include "shell/data/VexLookup.h"
#include "shell/scenes/Loading.h"

namespace game {

std::optional<int> LevelSelect::LevelOfKey(std::string_view key) {
    constexpr std::string_view prefix = "level";
    if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = key.substr(prefix.size());
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The number must reach the end of the key: "level12" gives 12, while "level12a" stops early
    // and gives nothing, as does a number too large for int.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return level;
}

void LevelSelect::Start() {
    if (!maker || !pageSelect) {
        engine::Debug::LogError("LevelSelect: the tile maker or the pager is not set", gameObject());
        return;
    }
    Main* main = Main::Sington();
    const std::vector<std::string>* keys = main->GetKeysBySchema("LevelData");
    if (!keys || keys->empty()) {
        // MakeList always makes one copy, which would be a tile for a level that does not exist.
        engine::Debug::LogError("LevelSelect: the data table holds no levels", gameObject());
        return;
    }
    int count = static_cast<int>(keys->size());
    int perPage = maker->GetPageCountPer();
    // Rounds up so that a part-filled page counts: with 10 tiles per page, 30 levels need 3 pages
    // and 31 need 4. A grid without tiles counts as one page.
    pageSelect->maxPage = perPage > 0 ? static_cast<int>(std::ceil(static_cast<float>(count) / perPage)) : 1;
    std::vector<engine::Ref<engine::GameObject>> tiles = maker->MakeList(count);
    // Tile i belongs to key i. Both sizes bound the loop because MakeList may return fewer tiles
    // than asked for, for example at its kMaxTiles cap.
    for (size_t i = 0; i < tiles.size() && i < keys->size(); ++i) {
        LevelIcon* icon = tiles[i] ? tiles[i]->GetComponent<LevelIcon>() : nullptr;
        if (!icon) continue;
        const std::string& key = (*keys)[i];
        std::optional<int> level = LevelOfKey(key);
        if (!level) {
            engine::Debug::LogError("LevelSelect: the level key \"" + key + "\" carries no level number; its tile stays locked",
                                    tiles[i].get());
            icon->SetLock();
            continue;
        }
        auto record = TryGetRecord<VexLevelDataData>(main->GetGameDate(), key).record;
        icon->level = *level;
        icon->starCount = record->nowStars();
        if (record->isunlcok()) icon->SetUnLock();
        else icon->SetLock();
    }
    // Once the tiles exist, and after the pager's own saved-page step, so the player's level
    // decides the opening page whichever first frame runs first.
    pageSelect->ReadSavedPage();
    pageSelect->nowPage = maker->GetLevelPage(main->GetUserData()->nowlevel());
}

void LevelSelect::Back() { Loading::LoadScene("Garage", "Loading"); }

}  // namespace game
