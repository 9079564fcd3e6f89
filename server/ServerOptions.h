#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "FaultMode.h"

namespace promotion_server {

// What one run serves and how: the shared keys (from the settings file), where it listens,
// its certificate, its fixtures and the fault it plays.
struct ServerOptions {
    std::string appKey;
    std::string appSecretId;
    std::string host = "127.0.0.1";
    int port = 8090;  // 0: any free port (the line on stdout names it)
    int64_t maxClockSkewSeconds = 300;

    std::string settingsPath;
    std::string fixturesDir;
    std::string certPath;
    std::string keyPath;
    std::string requestLogPath;  // one JSON line per API request (path, body, status) and file fetched

    FaultMode fault = FaultMode::None;
    std::string faultName = "none";
    std::string code = "0000";  // the code of every API reply
    double slowSeconds = 10.0;
    int64_t oversizeBytes = 33ll * 1024 * 1024;
    double maxSeconds = 0.0;  // > 0: the server stops by itself after this long
    // An endpoint that answers 500: its first failTimes requests, or every one for 0.
    std::string failPath;
    int failTimes = 0;

    // Settings file first, then the command line over it. Nothing (with a message in
    // `error`) when an argument or the settings are wrong.
    static std::optional<ServerOptions> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};

}  // namespace promotion_server
