#include "promotion/wire/PromotResponseBodyResourceInfo.h"

#include <charconv>

#include "platform/core/LogText.h"
#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

std::string PromotResponseBodyResourceInfo::ToString() const {
    // Ids and links come from the server and go into log lines: long ones are shown cut.
    return "(" + engine::LogText::Outside(resource_id, 160) + "," + PromotResourceTypeName(resource_type) + "," +
           engine::LogText::Outside(url, 160) + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return "(" + name + "," + size + "," + PromotResourceTypeName(resource_type) + ")";
}

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    // No name at all for an id past the bound: the cache refuses it as it refuses any bad name.
    if (resource_id.size() > kMaxIdLength) return {};
    const auto dot = name.rfind('.');
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id +
           (dot == std::string::npos ? name : name.substr(dot));
}

int64_t PromotResponseBodyResourceInfo::DeclaredBytes() const {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(size.data(), size.data() + size.size(), value);
    if (ec != std::errc() || end != size.data() + size.size() || value <= 0) return 0;
    return value;
}

void PromotResponseBodyResourceInfo::ReadJson(const JsonRecordReader& in) {
    in.Text("resource_id", resource_id);
    in.ResourceType("resource_type", resource_type);
    in.Text("name", name);
    in.Text("size", size);
    in.Text("md5", md5);
    in.Link("url", url);
}

void PromotResponseBodyResourceInfo::WriteJson(nlohmann::ordered_json& out) const {
    out["resource_id"] = resource_id;
    out["resource_type"] = static_cast<int>(resource_type);
    out["name"] = name;
    out["size"] = size;
    out["md5"] = md5;
    out["url"] = url;
}

}  // namespace game::PromotSystem
