#pragma once

#include <optional>
#include <string_view>

namespace promotion_server {

// How one run of the server misbehaves, so clients can be tested against each failure.
enum class FaultMode {
    None,
    Slow,          // every reply waits --slow-seconds first
    Empty,         // API replies are 200 with an empty body
    Malformed,     // API replies are 200 with JSON cut short
    Bare,          // API replies hold only {"code":...}
    Code2001,      // API replies carry code "2001"
    Expired,       // file downloads answer 403 with an "<Expires>" element
    Forbidden,     // file downloads answer 403 without it
    BadMd5,        // resource records carry a digest that does not match the file
    Oversize,      // replies and files are --oversize-bytes long
    OddNames,      // game and resource names hold "&amp;", "/" and ".."
    Redirect,      // file downloads redirect once to https on the same server
    RedirectHttp,  // file downloads redirect to plain http
    RedirectHost,  // API replies and file downloads redirect to the other loopback name
    Endless,       // file downloads answer with a chunked body that never ends
    Deep,          // API replies carry a member nested a million levels deep
    LongLink,      // resource links and the flag's page links are over a mebibyte long
    PartialResources,  // /game/resource/list answers only the first game asked for
};

std::optional<FaultMode> ParseFaultMode(std::string_view text);
std::string_view FaultModeNames();

}  // namespace promotion_server
