/*
 * Narrows the selection by name words, first those for the parent, then excluded and expected
 * words for the object itself. Both sides of a comparison are upper-cased, so "tree" matches
 * "OakTree_1".
 */
#include "tools/selector/SelectorNameCondition.h"

#include <algorithm>
#include <cctype>

#include "tools/selector/RequireAs.h"

namespace game {
namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative char values, so the byte is made unsigned first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool ContainsAny(const std::string& name, const std::vector<std::string>& words) {
    const std::string upper = Upper(name);
    return std::any_of(words.begin(), words.end(),
                       [&upper](const std::string& w) { return upper.find(Upper(w)) != std::string::npos; });
}

const std::string& NameOf(SelectorCondition::Entry e) { return RequireAs<engine::Component>(e).gameObject()->name(); }

}  // namespace

void SelectorNameCondition::CullResult() {
    if (!PrepareResults()) return;
    if (!parentKeyWords.empty()) {
        KeepWhere([this](Entry e) {
            engine::Transform* parent = RequireAs<engine::Component>(e).transform()->parent();
            // Objects at the top of the hierarchy have no parent to test and stay.
            return !parent || ContainsAny(parent->gameObject()->name(), parentKeyWords);
        });
    }
    for (const std::string& word : selfExceptWords) {
        // An empty word is found in every name and would remove everything.
        if (word.empty()) continue;
        RemoveWhere([&word](Entry e) { return ContainsAny(NameOf(e), {word}); });
    }
    if (!selfExpectWords.empty()) KeepWhere([this](Entry e) { return ContainsAny(NameOf(e), selfExpectWords); });
}

}  // namespace game
