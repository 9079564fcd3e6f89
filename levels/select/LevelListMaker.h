#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace game {

// Lays out copies of one tile template in a paged grid (tileX by tileY per page), with an
// optional background copy behind every page. The templates go once the copies exist.
class LevelListMaker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> copyLevel;
    engine::Ref<engine::GameObject> pagebg;
    int tileX = 5;
    int tileY = 2;
    float tileXDistance = 10.0f;
    float tileYDistance = 10.0f;
    float pageDistance = 1280.0f;
    int makeNumber = 30;
    engine::Vector2 positionOffset;
    bool useYDir = false;
    bool autoMaker = false;
    bool freashPosition = false;
    std::vector<engine::Ref<engine::GameObject>> list;

    void Awake() override;
    void Update() override;

    // A grid far past any level count; a typo in content must not make millions of objects.
    static constexpr int kMaxTiles = 10'000;

    // Makes n copies (at least one: the template is gone afterwards, at most kMaxTiles) and
    // returns them.
    std::vector<engine::Ref<engine::GameObject>> MakeList(int n);
    void FreashPosition();
    int GetPageCountPer() const { return tileX * tileY; }
    // The page that shows `level` (1-based); page 0 for a grid with no tiles per page.
    int GetLevelPage(int level) const;

private:
    engine::GameObject* CopyOf(engine::GameObject* original, int index);
};

}  // namespace game
