#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reads typed members out of one object of a settings file. A missing member keeps the
// caller's default silently; a member of the wrong type keeps it too, with an error line
// naming the file's section and the member, so one typo never takes the whole file down.
class SettingsReader {
public:
    SettingsReader(const nlohmann::json* object, std::string section);

    // The file's top-level object, or nothing (with an error line) when it cannot be read,
    // is not JSON, or is not an object.
    static std::optional<nlohmann::json> ParseFile(const std::string& path);
    static std::optional<nlohmann::json> ParseText(std::string_view text, std::string_view origin);

    void Read(std::string_view key, bool& out) const;
    void Read(std::string_view key, int& out) const;
    void Read(std::string_view key, double& out) const;
    void Read(std::string_view key, std::string& out) const;
    void Read(std::string_view key, std::vector<std::string>& out) const;

    // The member object `key`; a reader over nothing when it is absent or not an object.
    SettingsReader Child(std::string_view key) const;
    // True when `key` is present and not null.
    bool Has(std::string_view key) const;

private:
    const nlohmann::json* Find(std::string_view key) const;
    void Mistyped(std::string_view key, std::string_view expected) const;

    const nlohmann::json* object_;
    std::string section_;
};

}  // namespace engine
