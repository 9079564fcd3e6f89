/*
 * Answers the promotion API and the file downloads from the catalog, and can spoil its answers
 * according to the configured fault. An API request passes through Api, which checks the
 * signature, parses the body, calls the handler for the path and then sends the reply, altered if
 * the fault asks for it. Handlers return a null Json and fill in a problem text to refuse a body.
 * Downloads go to ServeFile, which applies its own faults. Both paths share the slow wait, the
 * stop flag and the request log.
 */
#include "PromotionService.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

namespace promotion_server {
namespace {

using Json = nlohmann::ordered_json;
using In = nlohmann::json;

// The raw query of a request target, split into its members (no decoding: every value the
// client signs or sends here is plain letters and digits). A repeated member is refused.
bool RawQuery(const std::string& target, std::map<std::string, std::string>& out) {
    // A target without a query succeeds with nothing added; the caller deals with the absent
    // members.
    auto q = target.find('?');
    if (q == std::string::npos) return true;
    std::string query = target.substr(q + 1);
    size_t start = 0;
    // The last part ends at the size of the query, which moves start one past it and ends the
    // loop: "a=1&b=2" has size 7, and start goes 0, 4, 8.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string part = query.substr(start, end - start);
        if (!part.empty()) {
            auto eq = part.find('=');
            // Only the first "=" divides the part, so "k=a=b" gives the value "a=b"; a part
            // without "=" is a key with an empty value.
            std::string key = part.substr(0, eq);
            std::string value = eq == std::string::npos ? "" : part.substr(eq + 1);
            if (!out.emplace(key, value).second) return false;
        }
        start = end + 1;
    }
    return true;
}

// Accepts 1 to maxLength ASCII digits. A sign or a blank is refused, while leading zeros pass.
bool AllDigits(const std::string& s, size_t maxLength) {
    if (s.empty() || s.size() > maxLength) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// On failure out is left as it was and problem holds the text for the 400 reply.
bool Text(const In& body, const char* key, std::string& out, std::string& problem) {
    if (!body.contains(key) || !body[key].is_string()) {
        problem = std::string(key) + " must be a string";
        return false;
    }
    out = body[key].get<std::string>();
    return true;
}

// Strings are appended as they are checked, so after a failure out may hold those that came before
// the bad one.
bool TextList(const In& body, const char* key, std::vector<std::string>& out, std::string& problem) {
    if (!body.contains(key) || !body[key].is_array()) {
        problem = std::string(key) + " must be a list of strings";
        return false;
    }
    for (const auto& v : body[key]) {
        if (!v.is_string()) {
            problem = std::string(key) + " must be a list of strings";
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

// An empty list is accepted and leaves out empty, which GameRecord takes as a wish for resources
// of every type.
bool Types(const In& body, std::vector<int>& out, std::string& problem) {
    std::vector<std::string> texts;
    if (!TextList(body, "resource_type", texts, problem)) return false;
    for (const auto& t : texts) {
        if (!AllDigits(t, 3)) {
            problem = "resource_type holds decimal texts";
            return false;
        }
        // Three digits at most, so the value is no more than 999 and fits an int.
        out.push_back(std::stoi(t));
    }
    return true;
}

// Checks only the form of the two members and keeps neither: the bundle and platform do not affect
// which games are returned. "-1" is named separately because AllDigits refuses the sign.
bool GameKey(const In& body, std::string& problem) {
    std::string bundle, platform;
    if (!Text(body, "bundle", bundle, problem) || !Text(body, "platform", platform, problem)) return false;
    if (platform != "-1" && !AllDigits(platform, 2)) {
        problem = "platform holds a decimal text";
        return false;
    }
    return true;
}

// The extension is compared as written, so "clip.MP4" falls through to the general binary type.
std::string ContentType(const std::string& name) {
    auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "mp4") return "video/mp4";
    return "application/octet-stream";
}

// The loopback name a redirect of the other-host fault sends a client to: the same server
// under the other name its certificate carries.
std::string OtherLoopbackName(const std::string& host) { return host == "localhost" ? "127.0.0.1" : "localhost"; }

// The Host header without its port.
std::string HostName(const httplib::Request& req) {
    // An IPv6 host contains colons itself, so it is cut at its bracket instead: "[::1]:8443" gives
    // "[::1]", and "localhost:8443" gives "localhost".
    std::string host = req.get_header_value("Host");
    if (!host.empty() && host.front() == '[') return host.substr(0, host.find(']') + 1);
    return host.substr(0, host.find(':'));
}

constexpr size_t kDeepLevels = 1000000;
constexpr size_t kLongLinkBytes = 1024 * 1024;

}  // namespace

PromotionService::PromotionService(const ServerOptions& options, const Catalog& catalog)
    : options_(options), catalog_(catalog), signer_(options.appSecretId, options.appKey) {}

// The registered functions capture this, so the service must live as long as the server can call
// them.
void PromotionService::Mount(httplib::Server& server) {
    // Pairs a path with a function that runs its handler through Api, so that all API paths get
    // the same checks, faults and logging.
    auto api = [this](const char* path, Handler handler) {
        return std::make_pair(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
            Api(req, res, handler);
        });
    };
    for (auto [path, fn] : {api("/game/promote/enable", &PromotionService::Flag),
                            api("/game/promote/active/list", &PromotionService::ActiveList),
                            api("/game/promote/inactive/list", &PromotionService::InactiveList),
                            api("/game/resource/list", &PromotionService::ResourceList),
                            api("/statistic/game/start", &PromotionService::GameStart),
                            api("/statistic/resource/click", &PromotionService::ResourceEvent),
                            api("/statistic/resource/show", &PromotionService::ResourceEvent)})
        server.Post(path, fn);
    // The group matches one path segment without a slash and reaches ServeFile as matches[1].
    // Logging here rather than inside ServeFile covers each of its early returns.
    server.Get(R"(/files/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        ServeFile(req, res);
        LogRequest(req, res.status, true);
    });
}

// Returns false when the server is stopping during a slow wait, and the caller then answers 503.
// Without the slow fault it returns true at once.
bool PromotionService::WaitIfSlow() const {
    if (options_.fault != FaultMode::Slow) return true;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.slowSeconds);
    // Sleeping in 20 ms slices lets a stop be noticed soon, however long the configured delay is.
    while (std::chrono::steady_clock::now() < until) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !stopping_;
}

void PromotionService::Reply(httplib::Response& res, int status, const Json& body) const {
    res.status = status;
    res.set_content(body.dump(), "application/json; charset=utf-8");
}

// On refusal the 401 reply is already filled in, so the caller only has to log and return.
bool PromotionService::Authorized(const httplib::Request& req, httplib::Response& res) const {
    std::map<std::string, std::string> query;
    auto refuse = [&](const char* code, const char* msg) {
        Reply(res, 401, Json{{"code", code}, {"msg", msg}});
        return false;
    };
    if (!RawQuery(req.target, query)) return refuse("1005", "Repeated Query Member");
    // Indexing the map adds an empty text for an absent member, so a missing timestamp is refused
    // by the digit check below. References to map elements stay valid through the later
    // insertions.
    const std::string& appkey = query["appkey"];
    const std::string& timestamp = query["timestamp"];
    const std::string& sign = query["sign"];
    if (appkey != options_.appKey) return refuse("1003", "Unknown App Key");
    if (!AllDigits(timestamp, 19)) return refuse("1002", "Stale Timestamp");
    const long long sent = std::stoll(timestamp);
    const long long now = static_cast<long long>(std::time(nullptr));
    // Both ends of the window are accepted: with a skew of 300 and a clock at 10000, timestamps
    // from 9700 to 10300 pass.
    if (sent > now + options_.maxClockSkewSeconds || sent < now - options_.maxClockSkewSeconds)
        return refuse("1002", "Stale Timestamp");
    // The timestamp goes in as the text received, not as the parsed number, so leading zeros
    // count.
    if (!signer_.Verify(req.body, timestamp, sign)) return refuse("1001", "Bad Sign");
    return true;
}

void PromotionService::LogRequest(const httplib::Request& req, int status, bool download) {
    if (options_.requestLogPath.empty()) return;
    // The body, the outcome and the host asked for: the query (key and signature) stays out.
    In line{{"path", req.path}, {"body", req.body}, {"status", status}, {"host", HostName(req)}};
    if (download) line["download"] = true;
    // Requests are handled on several threads; the lock keeps their lines from mixing.
    std::lock_guard<std::mutex> lock(logMutex_);
    std::ofstream out(options_.requestLogPath, std::ios::app | std::ios::binary);
    // The body may hold bytes that are not UTF-8, on which a strict dump would throw; they are
    // replaced instead. Line breaks in the body are escaped, so each request takes one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void PromotionService::Api(const httplib::Request& req, httplib::Response& res, Handler handler) {
    // Only a request under the configured name is redirected. The repeated one arrives under the
    // other name and is served, so there is no loop. This comes before the signature check.
    if (options_.fault == FaultMode::RedirectHost && HostName(req) == options_.host) {
        // 307 asks the client to send the same body again, query and all, to the other host.
        res.set_redirect("https://" + OtherLoopbackName(options_.host) + ":" + std::to_string(port_) + req.target, 307);
        return LogRequest(req, res.status);
    }
    if (!Authorized(req, res)) return LogRequest(req, res.status);
    // Placed after the signature check, so refused requests do not use up the configured number of
    // failures.
    if (InjectFailure(req)) {
        Reply(res, 500, Json{{"code", "5000"}, {"msg", "Injected Failure"}});
        return LogRequest(req, res.status);
    }
    // Broken JSON gives a discarded value instead of an exception; it is no object, so the handler
    // is skipped and the default problem text is used.
    auto body = In::parse(req.body, nullptr, false);
    std::string problem = "the body is not a JSON object";
    Json reply;
    if (body.is_object()) reply = (this->*handler)(body, problem);
    // Null is the sign of a refused body; an accepted one gives at least the object made by
    // Message.
    if (reply.is_null()) {
        Reply(res, 400, Json{{"code", "1004"}, {"msg", "Bad Request Body: " + problem}});
        return LogRequest(req, res.status);
    }
    // The wait comes after the checks, so the 401, 500 and 400 answers go out without it.
    if (!WaitIfSlow()) {
        res.status = 503;
        return;
    }
    res.status = 200;
    // Faults without a case here get the ordinary reply; several of them have already acted in
    // GameRecord or LongLinkTail, or act in ServeFile.
    switch (options_.fault) {
        case FaultMode::Empty: res.set_content("", "application/json"); break;
        case FaultMode::Malformed:
            // The text stops right after the colon: with code "0000" it is {"code":"0000","msg":
            res.set_content(R"({"code":")" + options_.code + R"(","msg":)", "application/json");
            break;
        case FaultMode::Bare: Reply(res, 200, Json{{"code", options_.code}}); break;
        case FaultMode::Deep: {
            // The nesting is spliced in as text, so no Json value of that depth has to be built.
            // The leading comma is valid because the reply already has members.
            std::string text = reply.dump();
            text.pop_back();  // the closing brace
            text += ",\"nest\":" + std::string(kDeepLevels, '[') + std::string(kDeepLevels, ']') + "}";
            res.set_content(text, "application/json; charset=utf-8");
            break;
        }
        case FaultMode::Oversize: {
            Json big = Message();
            // The message alone has the configured length, so the whole body is somewhat longer.
            big["msg"] = std::string(static_cast<size_t>(options_.oversizeBytes), 'x');
            Reply(res, 200, big);
            break;
        }
        default: Reply(res, 200, reply); break;
    }
    LogRequest(req, res.status);
}

// Only the exact configured path fails. A count of 0 means it fails on every call.
bool PromotionService::InjectFailure(const httplib::Request& req) {
    if (options_.failPath.empty() || req.path != options_.failPath) return false;
    if (options_.failTimes == 0) return true;
    // fetch_add returns the count before this call: with failTimes 2 the calls see 0, 1 and 2, so
    // the first two fail and the third passes.
    return failed_.fetch_add(1) < options_.failTimes;
}

// The padding is a query string, so a padded file link still leads to the same path.
std::string PromotionService::LongLinkTail() const {
    return options_.fault == FaultMode::LongLink ? "?pad=" + std::string(kLongLinkBytes, 'a') : std::string();
}

Json PromotionService::Message() const { return Json{{"code", options_.code}, {"msg", "success"}}; }

// Builds the record sent for one game, with the resources whose type is in types.
Json PromotionService::GameRecord(const Catalog::Game& game, const std::vector<int>& types) const {
    // A copy, so the faults below change this reply and not the catalog.
    Json g = game.info;
    if (options_.fault == FaultMode::OddNames) g["name"] = g["name"].get<std::string>() + " &amp; Friends";
    // An IPv6 address needs brackets in a link, or its colons would run into the port: "::1"
    // becomes "[::1]".
    const std::string host = options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
    Json resources = Json::array();
    int index = 0;
    for (const auto& r : game.resources) {
        if (!types.empty() && std::find(types.begin(), types.end(), r.type) == types.end()) continue;
        const Catalog::File* file = catalog_.FindFile(r.file);
        std::string md5 = file ? file->md5 : "";
        // The reversed digest keeps its length and its hex digits, so it looks well formed and
        // fails only when compared with the file.
        if (options_.fault == FaultMode::BadMd5) md5 = std::string(md5.rbegin(), md5.rend());
        std::string name = r.file;
        // Only the name changes; the link below still uses the real file name, so the download
        // works. The index counts the resources sent, so the first gets "../../", the second
        // "nested/", and so on in turn.
        if (options_.fault == FaultMode::OddNames) name = (index % 2 == 0 ? "../../" : "nested/") + name;
        resources.push_back(Json{{"resource_id", r.id},
                                 {"resource_type", r.type},
                                 {"name", name},
                                 {"size", std::to_string(file ? file->bytes.size() : 0)},
                                 {"md5", md5},
                                 {"url", "https://" + host + ":" + std::to_string(port_) + "/files/" + r.file +
                                             LongLinkTail()}});
        ++index;
    }
    g["resources"] = std::move(resources);
    return g;
}

// Members absent from the fixture's flag object go out as false or as empty links.
Json PromotionService::Flag(const In& body, std::string& problem) const {
    if (!GameKey(body, problem)) return nullptr;
    Json reply = Message();
    reply["enable_promote_other"] = catalog_.flag().value("enable_promote_other", false);
    reply["account_url"] = catalog_.flag().value("account_url", "") + LongLinkTail();
    reply["game_url"] = catalog_.flag().value("game_url", "") + LongLinkTail();
    return reply;
}

Json PromotionService::ActiveList(const In& body, std::string& problem) const {
    std::vector<int> types;
    if (!GameKey(body, problem) || !Types(body, types, problem)) return nullptr;
    Json reply = Message();
    Json inner = Json::array(), ext = Json::array();
    // Games keep their catalog order within each list; those with another list value are left out.
    for (const auto& g : catalog_.games()) {
        if (g.list == "inner") inner.push_back(GameRecord(g, types));
        if (g.list == "ext") ext.push_back(GameRecord(g, types));
    }
    reply["inner_games"] = std::move(inner);
    reply["ext_games"] = std::move(ext);
    return reply;
}

Json PromotionService::InactiveList(const In& body, std::string& problem) const {
    std::vector<int> types;
    std::string page;
    // The checks stop at the first failure, so problem describes that one.
    if (!GameKey(body, problem) || !Types(body, types, problem) || !Text(body, "page", page, problem)) return nullptr;
    // Six digits at most keep stoi within range, and page 0 is refused here because the offset
    // below subtracts 1.
    if (!AllDigits(page, 6) || std::stoi(page) < 1) {
        problem = "page counts from 1";
        return nullptr;
    }
    // With a page size of 2, page 3 starts at 4 and covers the inactive games numbered 4 and 5,
    // counted from 0.
    const size_t first = static_cast<size_t>(std::stoi(page) - 1) * static_cast<size_t>(catalog_.pageSize());
    Json games = Json::array();
    size_t index = 0;
    for (const auto& g : catalog_.games()) {
        if (g.list != "inactive") continue;
        if (index >= first && index < first + static_cast<size_t>(catalog_.pageSize()))
            games.push_back(GameRecord(g, types));
        // Counts inactive games only, so other games in between do not shift the pages. A page
        // past the end gives an empty list, not an error.
        ++index;
    }
    Json reply = Message();
    reply["games"] = std::move(games);
    return reply;
}

// One bad item refuses the whole request, even if earlier items were already answered.
Json PromotionService::ResourceList(const In& body, std::string& problem) const {
    if (!body.contains("game_ids") || !body["game_ids"].is_array()) {
        problem = "game_ids must be a list";
        return nullptr;
    }
    Json results = Json::array();
    bool first = true;
    for (const auto& item : body["game_ids"]) {
        std::string id;
        std::vector<int> types;
        if (!item.is_object() || !Text(item, "game_id", id, problem) || !Types(item, types, problem)) {
            // Text and Types write their own problem, but a non-object item never reaches them.
            if (!item.is_object()) problem = "game_ids holds objects";
            return nullptr;
        }
        // The partial fault leaves every game after the first one asked without an answer.
        const bool answered = first || options_.fault != FaultMode::PartialResources;
        first = false;
        // An unknown id is passed over without an error, so results may be shorter than the
        // request; an id asked for twice is answered twice.
        if (const Catalog::Game* g = catalog_.FindGame(id); g && answered) results.push_back(GameRecord(*g, types));
    }
    Json reply = Message();
    reply["results"] = std::move(results);
    return reply;
}

// The members are checked and then dropped; apart from the reply, the request log is the only
// trace of the event.
Json PromotionService::GameStart(const In& body, std::string& problem) const {
    std::string device;
    if (!GameKey(body, problem) || !Text(body, "device_id", device, problem)) return nullptr;
    return Message();
}

// Serves both the click and the show path; the path in the request log tells them apart. No bundle
// or platform is asked for here.
Json PromotionService::ResourceEvent(const In& body, std::string& problem) const {
    std::string device;
    if (!Text(body, "device_id", device, problem)) return nullptr;
    if (!body.contains("info") || !body["info"].is_array()) {
        problem = "info must be a list";
        return nullptr;
    }
    for (const auto& item : body["info"]) {
        std::string id;
        std::vector<std::string> ids;
        if (!item.is_object() || !Text(item, "game_id", id, problem) || !TextList(item, "resource_ids", ids, problem)) {
            if (!item.is_object()) problem = "info holds objects";
            return nullptr;
        }
    }
    return Message();
}

void PromotionService::ServeFile(const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    const Catalog::File* file = catalog_.FindFile(name);
    // This comes ahead of the wait and the faults, so an unknown name gets a plain 404 in every
    // mode.
    if (!file) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
    }
    if (!WaitIfSlow()) {
        res.status = 503;
        return;
    }
    const std::string host = options_.host.find(':') != std::string::npos ? "[" + options_.host + "]" : options_.host;
    const std::string self = host + ":" + std::to_string(port_) + "/files/" + name;
    switch (options_.fault) {
        case FaultMode::Expired:
            res.status = 403;
            res.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>AccessDenied</Code>"
                            "<Message>Request has expired</Message><Expires>2026-01-01T00:00:00Z</Expires></Error>",
                            "application/xml");
            return;
        case FaultMode::Forbidden:
            res.status = 403;
            res.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Error><Code>AccessDenied</Code>"
                            "<Message>Access Denied</Message></Error>",
                            "application/xml");
            return;
        case FaultMode::Redirect:
            // The hop member marks the second request, which leaves the switch and gets the file.
            if (!req.has_param("hop")) {
                res.set_redirect("https://" + self + "?hop=1", 302);
                return;
            }
            break;
        case FaultMode::RedirectHttp: res.set_redirect("http://" + self, 302); return;
        case FaultMode::RedirectHost:
            // As in Api, the name in the Host header tells the first request from the redirected
            // one. A GET has no body to preserve, so 302 is enough.
            if (HostName(req) == options_.host) {
                res.set_redirect("https://" + OtherLoopbackName(options_.host) + ":" + std::to_string(port_) + "/files/" +
                                     name,
                                 302);
                return;
            }
            break;
        case FaultMode::Endless:
            res.status = 200;
            // The provider runs after ServeFile has returned, so the request is logged before the
            // body flows, and the service must still exist while it is being sent.
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                // Until the client gives up (the write fails) or the server stops.
                static const std::string chunk(64 * 1024, 'x');
                // Returning false ends the transfer, so a stopping server is not held up by this
                // body.
                if (stopping_) return false;
                return sink.write(chunk.data(), chunk.size());
            });
            return;
        case FaultMode::Oversize:
            // The length comes from the options alone; the real file's size plays no part.
            res.set_content(std::string(static_cast<size_t>(options_.oversizeBytes), 'x'), "application/octet-stream");
            return;
        default: break;
    }
    // The file goes out unchanged, also under the faults that alter only its record, such as a
    // wrong digest or an odd name.
    res.status = 200;
    res.set_content(file->bytes, ContentType(name));
}

}  // namespace promotion_server
