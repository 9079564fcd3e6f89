#include "platform/runtime/BuildList.h"

#include "platform/core/Debug.h"
#include "platform/io/File.h"
#include "platform/runtime/ObjectTreeReader.h"

namespace engine {

std::optional<BuildList> BuildList::Read(const std::string& file) {
    auto text = File::ReadAllText(file);
    if (!text) return std::nullopt;
    auto doc = ObjectTreeReader::Parse(*text, file);
    if (!doc) return std::nullopt;
    auto scenes = doc->is_object() ? doc->find("scenes") : doc->end();
    if (!doc->is_object() || scenes == doc->end() || !scenes->is_array()) {
        Debug::LogError(file + ": /scenes: expected {\"scenes\": [NAME, ...]}");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const auto& s = (*scenes)[i];
        if (!s.is_string() || s.get<std::string>().empty()) {
            Debug::LogError(file + ": /scenes/" + std::to_string(i) + ": a scene name must be a non-empty text");
            continue;
        }
        names.push_back(s.get<std::string>());
    }
    return BuildList(std::move(names));
}

int BuildList::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string BuildList::NameAt(int index) const {
    return index >= 0 && index < count() ? scenes_[static_cast<size_t>(index)] : std::string();
}

}  // namespace engine
