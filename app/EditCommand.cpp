#include "app/EditCommand.h"

namespace game {

std::optional<EditCommand> EditCommand::Parse(Kind kind, std::string_view text) {
    EditCommand c;
    c.kind = kind;
    c.text = std::string(text);
    std::string_view rest = text;
    if (kind == Kind::Set) {
        const size_t eq = rest.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        c.value = std::string(rest.substr(eq + 1));
        rest = rest.substr(0, eq);
    }
    // The object path may hold '/' but no ':'; type names hold '.' only inside a namespace,
    // so the member is what follows the last '.'.
    const size_t colon = rest.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    c.objectPath = std::string(rest.substr(0, colon));
    std::string_view type = rest.substr(colon + 1);
    if (kind != Kind::Add) {
        const size_t dot = type.rfind('.');
        if (dot == std::string_view::npos || dot == 0 || dot + 1 == type.size()) return std::nullopt;
        c.member = std::string(type.substr(dot + 1));
        type = type.substr(0, dot);
    }
    if (type.empty()) return std::nullopt;
    c.typeName = std::string(type);
    return c;
}

}  // namespace game
