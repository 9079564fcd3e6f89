/*
 * Builds the options of one run from built-in defaults, the JSON settings file and the command
 * line, each overriding the one before. Parse looks for the settings path first, lets ReadSettings
 * fill the keys and listening values, then walks the arguments as flag and value pairs. Checks
 * that depend on the merged result, such as the required certificate and the loopback host, come
 * last. The first error ends the parse with a message and no options.
 */
#include "ServerOptions.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

namespace promotion_server {
namespace {

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

bool IsHex32(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool ReadSettings(ServerOptions& o, std::string& error) {
    std::ifstream in(o.settingsPath, std::ios::binary);
    if (!in) {
        error = "cannot read the settings file " + o.settingsPath;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so the check below covers both cases.
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        error = "the settings file is not a JSON object: " + o.settingsPath;
        return false;
    }
    // A missing key or a value of another type is passed over and the earlier value stays: a port
    // written as the string "9000" leaves 8090 in place.
    auto text_of = [&](const char* key, std::string& out) {
        if (json.contains(key) && json[key].is_string()) out = json[key].get<std::string>();
    };
    text_of("appKey", o.appKey);
    text_of("appSecretId", o.appSecretId);
    text_of("host", o.host);
    if (json.contains("port") && json["port"].is_number_integer()) o.port = json["port"].get<int>();
    if (json.contains("maxClockSkewSeconds") && json["maxClockSkewSeconds"].is_number_integer())
        o.maxClockSkewSeconds = json["maxClockSkewSeconds"].get<int64_t>();
    // The keys have no command-line flag, so they must come from this file. One that was left out
    // is still empty and fails the length test.
    if (!IsHex32(o.appKey) || !IsHex32(o.appSecretId)) {
        error = "appKey and appSecretId must be 32 lower-case hexadecimal digits (" + o.settingsPath + ")";
        return false;
    }
    return true;
}

// Accepts the text only if the number uses all of it: "8090" reaches the end, while "80x", "80 "
// and, for an int, "1.5" stop early. Empty text and values out of range for T fail the extraction
// itself.
template <class T>
bool Number(std::string_view text, T& out) {
    std::istringstream in{std::string(text)};
    in >> out;
    return in && in.eof();
}

}  // namespace

std::string ServerOptions::Usage() {
    return "usage: promotion-server --cert FILE --key FILE [--port N] [--host 127.0.0.1] [--settings FILE]\n"
           "       [--fixtures DIR] [--fault MODE] [--code TEXT] [--slow-seconds S] [--oversize-bytes N]\n"
           "       [--request-log FILE] [--max-seconds S] [--fail-path PATH [--fail-times N]]\n"
           "fault modes: " + std::string(FaultModeNames()) + "\n";
}

std::optional<ServerOptions> ServerOptions::Parse(int argc, char** argv, std::string& error) {
    ServerOptions o;
    o.settingsPath = std::string(PROMOTION_SERVER_DIR) + "/settings.json";
    o.fixturesDir = std::string(PROMOTION_SERVER_DIR) + "/fixtures";
    // The settings file may be named on the command line: find it before the rest.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--settings") o.settingsPath = argv[i + 1];
    if (!ReadSettings(o, error)) return std::nullopt;

    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Flags always come with a value, so a lone last argument is refused here, even an unknown
        // one.
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(flag);
            return std::nullopt;
        }
        std::string value = argv[++i];
        bool ok = true;
        // Already applied before the loop; the empty branch keeps it from being reported as
        // unknown.
        if (flag == "--settings") {
        } else if (flag == "--cert") o.certPath = value;
        else if (flag == "--key") o.keyPath = value;
        else if (flag == "--host") o.host = value;
        else if (flag == "--port") ok = Number(value, o.port) && o.port >= 0 && o.port <= 65535;
        else if (flag == "--fixtures") o.fixturesDir = value;
        else if (flag == "--request-log") o.requestLogPath = value;
        else if (flag == "--code") o.code = value;
        else if (flag == "--slow-seconds") ok = Number(value, o.slowSeconds) && o.slowSeconds >= 0;
        else if (flag == "--oversize-bytes") ok = Number(value, o.oversizeBytes) && o.oversizeBytes > 0;
        else if (flag == "--max-seconds") ok = Number(value, o.maxSeconds) && o.maxSeconds >= 0;
        else if (flag == "--fail-path") {
            o.failPath = value;
            ok = !value.empty() && value.front() == '/';
        }
        else if (flag == "--fail-times") ok = Number(value, o.failTimes) && o.failTimes >= 0;
        else if (flag == "--fault") {
            auto mode = ParseFaultMode(value);
            ok = mode.has_value();
            if (mode) {
                // Set together, so the name main prints matches the fault being played.
                o.fault = *mode;
                o.faultName = value;
            }
        } else {
            error = "unknown argument " + std::string(flag);
            return std::nullopt;
        }
        if (!ok) {
            error = "bad value for " + std::string(flag) + ": " + value;
            return std::nullopt;
        }
    }
    if (o.certPath.empty() || o.keyPath.empty()) {
        error = "--cert and --key are required";
        return std::nullopt;
    }
    // Tested after the merge, so it covers a host from the settings file as well as one from
    // --host.
    if (!IsLoopback(o.host)) {
        error = "the server listens on loopback only, not " + o.host;
        return std::nullopt;
    }
    // Done after the loop so that this fault wins over --code in whichever order the two were
    // given.
    if (o.fault == FaultMode::Code2001) o.code = "2001";
    return o;
}

}  // namespace promotion_server
