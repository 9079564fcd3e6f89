/*
 * Translates the text name of a fault into its FaultMode value and supplies the list of names for
 * display.
 */
#include "FaultMode.h"

#include <array>
#include <utility>

namespace promotion_server {
namespace {

// The size is written out by hand: one too small does not compile, while one too large adds an
// entry with an empty name. A new mode needs an entry here and its name in FaultModeNames.
constexpr std::array<std::pair<std::string_view, FaultMode>, 18> kModes{{
    {"none", FaultMode::None},
    {"slow", FaultMode::Slow},
    {"empty", FaultMode::Empty},
    {"malformed", FaultMode::Malformed},
    {"bare", FaultMode::Bare},
    {"code2001", FaultMode::Code2001},
    {"expired", FaultMode::Expired},
    {"forbidden", FaultMode::Forbidden},
    {"bad-md5", FaultMode::BadMd5},
    {"oversize", FaultMode::Oversize},
    {"odd-names", FaultMode::OddNames},
    {"redirect", FaultMode::Redirect},
    {"redirect-http", FaultMode::RedirectHttp},
    {"redirect-host", FaultMode::RedirectHost},
    {"endless", FaultMode::Endless},
    {"deep", FaultMode::Deep},
    {"long-link", FaultMode::LongLink},
    {"partial-resources", FaultMode::PartialResources},
}};

}  // namespace

// The match is exact and case-sensitive; "none" gives FaultMode::None, while an unknown name gives
// no value.
std::optional<FaultMode> ParseFaultMode(std::string_view text) {
    for (const auto& [name, mode] : kModes)
        if (name == text) return mode;
    return std::nullopt;
}

std::string_view FaultModeNames() {
    return "none, slow, empty, malformed, bare, code2001, expired, forbidden, bad-md5, oversize, odd-names, "
           "redirect, redirect-http, redirect-host, endless, deep, long-link, partial-resources";
}

}  // namespace promotion_server
