#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace promotion_server {

// The games and resource files the server hands out, read once from a fixture folder:
// catalog.json (the promotion flag, the page size, the games with their list and
// resources) and files/ (the resource files, whose size and MD5 the records carry).
class Catalog {
public:
    struct Resource {
        std::string id;
        int type = 0;
        std::string file;  // a name under files/
    };
    struct Game {
        nlohmann::ordered_json info;  // name .. rating_count, as they go out
        std::string id;
        std::string list;  // "inner", "ext" or "inactive"
        std::vector<Resource> resources;
    };
    struct File {
        std::string bytes;
        std::string md5;
    };

    // Nothing (with a message in `error`) when the folder is incomplete or malformed.
    static std::optional<Catalog> Load(const std::string& folder, std::string& error);

    const nlohmann::ordered_json& flag() const { return flag_; }
    int pageSize() const { return pageSize_; }
    const std::vector<Game>& games() const { return games_; }
    const Game* FindGame(const std::string& id) const;
    // Only names listed by some resource are served; nothing else of the disk is reachable.
    const File* FindFile(const std::string& name) const;

private:
    nlohmann::ordered_json flag_;
    int pageSize_ = 2;
    std::vector<Game> games_;
    std::map<std::string, File> files_;
};

}  // namespace promotion_server
