#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Catalog.h"
#include "RequestSigner.h"
#include "ServerOptions.h"

namespace promotion_server {

// The seven endpoints and the resource files. Every API request must carry a timestamp
// within the allowed clock skew, the signature of its raw body and that timestamp, and the
// application's key; anything else is refused with 401 before the body is looked at.
class PromotionService {
public:
    PromotionService(const ServerOptions& options, const Catalog& catalog);

    void Mount(httplib::Server& server);
    // The port the server listens on, for the download links in the records.
    void set_port(int port) { port_ = port; }
    // Slow replies in progress give up, so the server can stop at once.
    void Stop() { stopping_ = true; }

private:
    using Json = nlohmann::ordered_json;
    using Handler = Json (PromotionService::*)(const nlohmann::json& body, std::string& problem) const;

    void Api(const httplib::Request& req, httplib::Response& res, Handler handler);
    void ServeFile(const httplib::Request& req, httplib::Response& res);
    bool Authorized(const httplib::Request& req, httplib::Response& res) const;
    bool WaitIfSlow() const;
    // Whether this request of --fail-path is one that fails.
    bool InjectFailure(const httplib::Request& req);
    void Reply(httplib::Response& res, int status, const Json& body) const;
    void LogRequest(const httplib::Request& req, int status, bool download = false);

    Json Flag(const nlohmann::json& body, std::string& problem) const;
    Json ActiveList(const nlohmann::json& body, std::string& problem) const;
    Json InactiveList(const nlohmann::json& body, std::string& problem) const;
    Json ResourceList(const nlohmann::json& body, std::string& problem) const;
    Json GameStart(const nlohmann::json& body, std::string& problem) const;
    Json ResourceEvent(const nlohmann::json& body, std::string& problem) const;

    Json Message() const;
    // What the long-link fault appends to every link it serves; empty otherwise.
    std::string LongLinkTail() const;
    Json GameRecord(const Catalog::Game& game, const std::vector<int>& types) const;

    const ServerOptions& options_;
    const Catalog& catalog_;
    RequestSigner signer_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    // Requests of --fail-path answered with 500 so far.
    std::atomic<int> failed_{0};
    std::mutex logMutex_;
};

}  // namespace promotion_server
