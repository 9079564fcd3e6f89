#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// The page held by a pager; the pager that derives from it keeps nowPage in 0..maxPage-1.
class PageSelect : public engine::Behaviour {
public:
    int nowPage = 0;
    int maxPage = 5;
};

}  // namespace game
