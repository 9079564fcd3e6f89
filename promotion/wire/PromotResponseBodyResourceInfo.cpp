#include "promotion/wire/PromotResponseBodyResourceInfo.h"

#include "promotion/wire/JsonRecordReader.h"

namespace game::PromotSystem {

std::string PromotResponseBodyResourceInfo::ToString() const {
    return "(" + resource_id + "," + PromotResourceTypeName(resource_type) + "," + url + ")";
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return "(" + name + "," + size + "," + PromotResourceTypeName(resource_type) + ")";
}

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    const auto dot = name.rfind('.');
    return std::to_string(static_cast<int>(resource_type)) + "_" + resource_id +
           (dot == std::string::npos ? name : name.substr(dot));
}

void PromotResponseBodyResourceInfo::ReadJson(const JsonRecordReader& in) {
    in.Text("resource_id", resource_id);
    in.ResourceType("resource_type", resource_type);
    in.Text("name", name);
    in.Text("size", size);
    in.Text("md5", md5);
    in.Text("url", url);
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
