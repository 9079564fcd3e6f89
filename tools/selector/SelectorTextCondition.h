#pragma once

#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "tools/selector/SelectorCondition.h"

namespace game {

// Culls selected UI texts by font and font style.
class SelectorTextCondition : public SelectorCondition {
public:
    std::vector<std::string> exceptFonts;
    std::vector<std::string> expectFonts;
    std::vector<engine::FontStyle> exceptFontsStyle;
    std::vector<engine::FontStyle> expectFontsStyle;

    void Reset() override;
    void CullResult() override;
    void CullObjectByExceptFont(const std::string& font);
    void CullObjectByExpectFont(const std::vector<std::string>& fonts);
    void CullObjectByExceptFontStyle(engine::FontStyle style);
    // Entries that are not texts stay: this test only judges texts.
    void CullObjectByExpectFontStyle(const std::vector<engine::FontStyle>& styles);
};

}  // namespace game
