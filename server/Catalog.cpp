/*
 * Loads the fixture folder into memory and answers lookups from there. Load parses catalog.json,
 * then reads and hashes each file its resources name, and returns a catalog only when every step
 * succeeded; otherwise it returns nothing and leaves the reason in the error text. The lookups
 * return pointers into the catalog, so the catalog must outlive their use.
 */
#include "Catalog.h"

#include <fstream>
#include <sstream>

#include "DigestHex.h"

namespace promotion_server {
namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    // An empty file yields an empty string, not a failure; only a file that cannot be opened gives
    // nothing.
    s << in.rdbuf();
    return s.str();
}

bool PlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

const Catalog::Game* Catalog::FindGame(const std::string& id) const {
    for (const auto& g : games_)
        if (g.id == id) return &g;
    return nullptr;
}

const Catalog::File* Catalog::FindFile(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? nullptr : &it->second;
}

std::optional<Catalog> Catalog::Load(const std::string& folder, std::string& error) {
    const std::string path = folder + "/catalog.json";
    auto text = ReadFile(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON gives a discarded value that is not an object, so it
    // ends in the same error as a wrong layout.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("games") || !json["games"].is_array()) {
        error = path + " must be an object with a games array";
        return std::nullopt;
    }
    Catalog c;
    c.flag_ = json.value("flag", nlohmann::ordered_json::object());
    c.pageSize_ = json.value("pageSize", 2);
    // A page size of 0 would make every page empty.
    if (c.pageSize_ < 1) c.pageSize_ = 1;
    try {
        for (const auto& g : json["games"]) {
            Game game;
            game.id = g.at("game_id").get<std::string>();
            game.list = g.value("list", "inactive");
            // A missing member makes at() throw, and the handler below turns that into a failed
            // load.
            for (const char* key : {"name", "game_id", "price", "url", "interstitial", "install", "rating_value",
                                    "rating_count"})
                game.info[key] = g.at(key);
            for (const auto& r : g.value("resources", nlohmann::ordered_json::array())) {
                Resource res{r.at("resource_id").get<std::string>(), r.at("resource_type").get<int>(),
                             r.at("file").get<std::string>()};
                // The name is checked before it is joined to the folder path.
                if (!PlainFileName(res.file)) {
                    error = "resource file names are plain names under files/: " + res.file;
                    return std::nullopt;
                }
                // A file shared by several resources is read and hashed once.
                if (!c.files_.count(res.file)) {
                    auto bytes = ReadFile(folder + "/files/" + res.file);
                    if (!bytes) {
                        error = "missing resource file files/" + res.file;
                        return std::nullopt;
                    }
                    c.files_[res.file] = File{*bytes, DigestHex(*bytes, EVP_md5())};
                }
                game.resources.push_back(std::move(res));
            }
            c.games_.push_back(std::move(game));
        }
    } catch (const std::exception& e) {
        error = path + ": " + e.what();
        return std::nullopt;
    }
    return c;
}

}  // namespace promotion_server
