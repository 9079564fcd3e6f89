#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

class JsonRecordReader;

// One downloadable picture or video of a promoted game, as the server describes it.
class PromotResponseBodyResourceInfo {
public:
    static constexpr const char* kTypeName = "PromotSystem.PromotResponseBodyResourceInfo";

    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;  // may hold a value outside the enum
    std::string name;  // the file name on the server; its extension names the cached file
    std::string size;  // the file's length in bytes as decimal text; may be missing
    std::string md5;  // 32 lower-case hexadecimal digits
    std::string url;

    // "(id,Type,url)".
    std::string ToString() const;
    // "(name,size,Type)".
    std::string Info() const;
    // Type number, "_", id, then the name from its last "." on (or the whole name when it
    // has no dot): type 4, id 117, "clip.final.mp4" gives "4_117.mp4". The cache checks the
    // result before it names a file with it. Empty for an id longer than kMaxIdLength.
    static constexpr size_t kMaxIdLength = 64;
    std::string GetCacheFileName() const;
    // The declared length, or 0 when the record gives none that parses as a positive number.
    int64_t DeclaredBytes() const;

    void ReadJson(const JsonRecordReader& in);
    void WriteJson(nlohmann::ordered_json& out) const;
};

}  // namespace game::PromotSystem
