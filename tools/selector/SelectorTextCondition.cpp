/*
 * Filters the prepared results by font name, then by font style, with the exclusions of each kind
 * before its expectations. Reset also points the bound selector at the type name the filters work
 * on.
 */
#include "tools/selector/SelectorTextCondition.h"

#include <algorithm>

#include "tools/selector/RequireAs.h"

namespace game {

void SelectorTextCondition::Reset() {
    SelectorCondition::Reset();
    // The selector may be unset at this point; the type name is then left alone.
    if (targetSelector) targetSelector->targetTypeName = "Text";
}

void SelectorTextCondition::CullResult() {
    if (!PrepareResults()) return;
    // Exclusions run once per listed value, while an expected list goes in whole: keeping one
    // value at a time would leave nothing once two different fonts are listed.
    for (const auto& font : exceptFonts) CullObjectByExceptFont(font);
    if (!expectFonts.empty()) CullObjectByExpectFont(expectFonts);
    for (engine::FontStyle style : exceptFontsStyle) CullObjectByExceptFontStyle(style);
    if (!expectFontsStyle.empty()) CullObjectByExpectFontStyle(expectFontsStyle);
}

void SelectorTextCondition::CullObjectByExceptFont(const std::string& font) {
    RemoveWhere([&font](Entry e) { return RequireAs<engine::Text>(e).font == font; });
}

void SelectorTextCondition::CullObjectByExpectFont(const std::vector<std::string>& fonts) {
    KeepWhere([&fonts](Entry e) {
        return std::find(fonts.begin(), fonts.end(), RequireAs<engine::Text>(e).font) != fonts.end();
    });
}

void SelectorTextCondition::CullObjectByExceptFontStyle(engine::FontStyle style) {
    RemoveWhere([style](Entry e) { return RequireAs<engine::Text>(e).fontStyle == style; });
}

void SelectorTextCondition::CullObjectByExpectFontStyle(const std::vector<engine::FontStyle>& styles) {
    RemoveWhere([&styles](Entry e) {
        // The cast gives null for an entry of another type, and the null test then makes the
        // removal condition false.
        auto* text = dynamic_cast<engine::Text*>(e);
        return text && std::find(styles.begin(), styles.end(), text->fontStyle) == styles.end();
    });
}

}  // namespace game
