#pragma once

#include "promotion/lists/PromotScrollList.h"

namespace game::PromotSystem {

// The maker's other games, delivered page by page: the load-more control asks for the next
// page until the manager's closing call without a list (or the count limit) ends the list.
class PromotScrollList_UnPromotGames : public PromotScrollList {
public:
    void Init() override;
    void LoadNextPage() override;

private:
    void Fetch(int startIndex);
};

}  // namespace game::PromotSystem
