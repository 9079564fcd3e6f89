#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scenes of the game in build order, from content/build.json: {"scenes": ["A", ...]}.
class BuildList {
public:
    BuildList() = default;
    explicit BuildList(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}

    // Nothing, and an error line naming the file and the place, when it cannot be read.
    static std::optional<BuildList> Read(const std::string& file);

    const std::vector<std::string>& scenes() const { return scenes_; }
    int count() const { return static_cast<int>(scenes_.size()); }
    // -1 when the scene is not listed.
    int IndexOf(std::string_view name) const;
    // "" when out of range.
    std::string NameAt(int index) const;

private:
    std::vector<std::string> scenes_;
};

}  // namespace engine
