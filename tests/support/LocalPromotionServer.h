#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/TempFolder.h"

namespace test_support {

// The promotion server running as a child process on a free loopback port, with a
// throwaway certificate, for one test. It stops with this object; should the test process
// die first, the server goes with it (and stops by itself after five minutes regardless).
class LocalPromotionServer {
public:
    struct Options {
        std::string fault = "none";   // a fault mode of the server (see its usage text)
        double slowSeconds = 0.0;     // for "slow"; 0: the server's default
        long long oversizeBytes = 0;  // for "oversize"; 0: the server's default
        std::string code = {};        // the code of every API reply; empty: "0000"
        std::string fixtures = {};    // a fixture folder of its own; empty: the server's
        std::string failPath = {};    // an endpoint that answers 500 ...
        int failTimes = 0;            // ... its first N times; 0: always
    };

    LocalPromotionServer();
    explicit LocalPromotionServer(const Options& options);
    ~LocalPromotionServer();
    LocalPromotionServer(const LocalPromotionServer&) = delete;
    LocalPromotionServer& operator=(const LocalPromotionServer&) = delete;

    // False (with error()) when the server did not come up.
    bool ok() const { return port_ > 0; }
    const std::string& error() const { return error_; }
    int port() const { return port_; }
    // "https://127.0.0.1:PORT", no trailing "/".
    std::string address() const;
    // The certificate, to trust as the client's CA bundle.
    const std::string& caBundle() const { return certPath_; }
    // Every API request so far: {"path", "body", "status"}, oldest first.
    std::vector<nlohmann::json> Requests() const;
    // The path of every file fetched so far ("/files/NAME"), oldest first.
    std::vector<std::string> Downloads() const;

    // The settings file the server reads (its application key and secret).
    static std::string SettingsPath();

private:
    engine::testing::TempFolder folder_;
    std::string certPath_;
    std::string logPath_;
    std::string error_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace test_support
