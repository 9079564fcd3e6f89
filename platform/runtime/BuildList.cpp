/*
 * Reads the ordered scene list from JSON and maps between scene names and their positions. An
 * unreadable file or a missing "scenes" array yields no list at all, while an empty array yields a
 * valid empty one.
 */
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
    auto scenes = doc->IsObject() ? doc->FindMember("scenes") : doc->MemberEnd();
    if (!doc->IsObject() || scenes == doc->MemberEnd() || !scenes->value.IsArray()) {
        Debug::LogError(file + ": /scenes: expected {\"scenes\": [NAME, ...]}");
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (rapidjson::SizeType i = 0; i < scenes->value.Size(); ++i) {
        const auto& s = scenes->value[i];
        // A bad entry is logged and dropped, and later scenes move up: ["A", 5, "B"] puts B at
        // index 1, though the error line counts places in the file.
        if (!s.IsString() || s.GetStringLength() == 0) {
            Debug::LogError(file + ": /scenes/" + std::to_string(i) + ": a scene name must be a non-empty text");
            continue;
        }
        names.emplace_back(ObjectTreeReader::Text(s));
    }
    return BuildList(std::move(names));
}

int BuildList::IndexOf(std::string_view name) const {
    // A linear search, so a name listed twice gives its first index.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string BuildList::NameAt(int index) const {
    return index >= 0 && index < count() ? scenes_[static_cast<size_t>(index)] : std::string();
}

}  // namespace engine
