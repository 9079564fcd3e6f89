/*
 * Loads the app settings from a JSON file, starting from the struct's defaults and replacing the
 * members that the file gives in usable form. Load returns early with the defaults when the file
 * is absent, unreadable, not JSON or not an object; past that point Read handles one member at a
 * time, so one bad value costs only itself.
 */
#include "platform/app/AppSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/io/File.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Sets `out` only after the conversion and the range check have passed, so a failure leaves the
// default in place. An int of 0 or less throws on purpose to share the handler for wrong types; an
// absent member is no error.
template <class T>
void Read(const Json& object, const char* member, T& out, const std::string& path) {
    auto it = object.find(member);
    if (it == object.end()) return;
    try {
        T value = it->template get<T>();
        if constexpr (std::is_same_v<T, int>) {
            if (value <= 0) throw std::invalid_argument("not positive");
        }
        out = value;
    } catch (const std::exception&) {
        Debug::LogError("App settings " + path + ": \"" + member + "\" has the wrong value " + it->dump() +
                        "; keeping the default");
    }
}

}  // namespace

AppSettings AppSettings::Load(const std::string& path) {
    AppSettings settings;
    if (!File::Exists(path)) {
        Debug::LogError("App settings: no file at " + path + "; using the defaults");
        return settings;
    }
    std::optional<std::string> text = File::ReadAllText(path);
    if (!text) return settings;
    Json root;
    try {
        root = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        Debug::LogError("App settings " + path + ": not valid JSON at byte " + std::to_string(e.byte) +
                        "; using the defaults");
        return settings;
    }
    // find on a list or number would simply find nothing, so without this test a file like []
    // would give the defaults with no error line.
    if (!root.is_object()) {
        Debug::LogError("App settings " + path + ": the top level must be an object; using the defaults");
        return settings;
    }
    Read(root, "productName", settings.productName, path);
    Read(root, "identifier", settings.identifier, path);
    Read(root, "version", settings.version, path);
    Read(root, "maxImagePixels", settings.maxImagePixels, path);
    Read(root, "imageBudgetMegabytes", settings.imageBudgetMegabytes, path);
    // The identifier names the user's data folder, so it must be a single plain folder name.
    const std::string& id = settings.identifier;
    // A string may have the right type and still not do as a folder name: "a/b" would nest and
    // ".." would step up a level.
    if (id.empty() || id == "." || id == ".." || id.find('/') != std::string::npos) {
        Debug::LogError("App settings " + path + ": \"identifier\" must be a plain name; keeping the default");
        settings.identifier = AppSettings{}.identifier;
    }
    if (auto it = root.find("screen"); it != root.end()) {
        if (!it->is_object()) {
            Debug::LogError("App settings " + path + ": \"screen\" must be an object");
        } else {
            Read(*it, "width", settings.screenWidth, path);
            Read(*it, "height", settings.screenHeight, path);
            Read(*it, "dpi", settings.dpi, path);
            Read(*it, "fullScreen", settings.fullScreen, path);
        }
    }
    return settings;
}

}  // namespace engine
