/*
 * Builds pages of tiles by copying a template object and placing the copies by their index.
 * MakeList fills the shared list through CopyOf, adds page backgrounds as it goes, has
 * FreashPosition place the tiles and then destroys the templates. The layout can run again later,
 * as it needs just the list and the grid fields, but making tiles needs the templates.
 */
#include "levels/select/LevelListMaker.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

void SetAnchored(engine::GameObject* go, engine::Vector2 position) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->set_anchoredPosition(position);
}

}  // namespace

void LevelListMaker::Awake() {
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::Update() {
    // With the flag on, the layout is redone each frame, so changed distances or offsets show at
    // once.
    if (!list.empty() && freashPosition) FreashPosition();
}

int LevelListMaker::GetLevelPage(int level) const {
    int perPage = GetPageCountPer();
    // Levels count from 1, hence the minus one: with 10 tiles per page, level 10 gives 9 / 10 =
    // page 0 and level 11 gives page 1.
    return perPage > 0 ? (level - 1) / perPage : 0;
}

engine::GameObject* LevelListMaker::CopyOf(engine::GameObject* original, int index) {
    engine::Transform* parent = original->transform()->parent();
    engine::GameObject* copy = engine::Instantiate(original, parent);
    if (!copy) return nullptr;
    copy->transform()->set_localScale(original->transform()->localScale());
    copy->set_name(original->name() + "_" + std::to_string(index));
    return copy;
}

std::vector<engine::Ref<engine::GameObject>> LevelListMaker::MakeList(int n) {
    list.clear();
    if (!copyLevel) {
        engine::Debug::LogError("LevelListMaker: no tile template to copy", gameObject());
        return list;
    }
    if (n > kMaxTiles) {
        engine::Debug::LogError("LevelListMaker: " + std::to_string(n) + " tiles asked for; making " +
                                    std::to_string(kMaxTiles),
                                gameObject());
        n = kMaxTiles;
    }
    int perPage = GetPageCountPer();
    int pagesMade = 0;
    for (int k = 0;; ++k) {
        engine::GameObject* copy = CopyOf(copyLevel.get(), k);
        if (!copy) break;
        list.emplace_back(copy);
        if (k + 1 >= n) break;
        // A page's background comes with its first tile, so the last page gets one only
        // when a tile follows.
        if (pagebg && perPage > 0 && (k + 1) / perPage == pagesMade) {
            // With 10 tiles per page and n = 11, this runs after tile 0 for page 0 and after tile
            // 9 for page 1; with n = 10 it runs once.
            engine::GameObject* bg = CopyOf(pagebg.get(), pagesMade);
            if (bg) {
                float offset = pageDistance * static_cast<float>(pagesMade);
                SetAnchored(bg, useYDir ? engine::Vector2(0, offset) : engine::Vector2(offset, 0));
                bg->transform()->SetAsFirstSibling();
            }
            ++pagesMade;
        }
    }
    FreashPosition();
    engine::Object::Destroy(copyLevel.get());
    if (pagebg) engine::Object::Destroy(pagebg.get());
    return list;
}

void LevelListMaker::FreashPosition() {
    size_t index = 0;
    // One running index walks columns, rows, then pages: at 5 by 2 and the default distances,
    // index 13 is page 1, row 0, column 3, so x = 1280 + 30 = 1310 before positionOffset.
    for (int page = 0; index < list.size(); ++page) {
        for (int j = 0; j < tileY && index < list.size(); ++j) {
            for (int c = 0; c < tileX && index < list.size(); ++c, ++index) {
                if (!list[index]) continue;
                float pageOffset = pageDistance * static_cast<float>(page);
                float x = tileXDistance * static_cast<float>(c);
                float y = tileYDistance * static_cast<float>(j);
                SetAnchored(list[index].get(), useYDir ? positionOffset + engine::Vector2(x, pageOffset + y)
                                                       : positionOffset + engine::Vector2(pageOffset + x, y));
            }
        }
        // Such a grid never advances index, so the outer loop would not end without this.
        if (tileX <= 0 || tileY <= 0) break;  // a grid without cells places nothing
    }
}

}  // namespace game
