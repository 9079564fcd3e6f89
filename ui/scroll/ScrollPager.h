#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A paged list that the idle auto-scroll can step. The promotion lists' pager implements it
// (it lives above the UI folder, so the UI folder only knows this much of it).
class ScrollPager : public engine::Behaviour {
public:
    virtual int nowPage() const = 0;
    // The page count, at least 1.
    virtual int maxPage() const = 0;
    virtual void PageStep(int step) = 0;
    // Clamps to 0 .. maxPage - 1 and moves the content there itself.
    virtual void SetAndClampNowPageIndex(int index) = 0;
};

}  // namespace game
