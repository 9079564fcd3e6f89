#pragma once

#include "tools/selector/SelectorCondition.h"

namespace game {

// A marker placed beside a selector for the editor's own scripts; it culls nothing.
class SelectorEditorFlagCondition : public SelectorCondition {};

}  // namespace game
