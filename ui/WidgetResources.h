#pragma once

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "ui/WidgetDatabase.h"

namespace game::Tessaly::Widget {

// Where the stack gets its database and its panels: the resource "WidgetDatabase" and the
// templates its rows name. Tests and tools replace the loaders to build panels in code.
class WidgetResources {
public:
    struct Loaders {
        std::function<WidgetDatabase*()> loadDatabase;
        // Loads a template without making a panel (warms the resource); false when missing.
        std::function<bool(const std::string& path)> loadTemplate;
        // A new copy of the template at the root of the active scene; nothing when missing.
        std::function<engine::GameObject*(const std::string& path)> instantiateTemplate;
    };

    // Replaces the loaders; returns the previous ones so a caller can put them back.
    static Loaders Install(Loaders loaders);
    // The loaders that read content.
    static Loaders ContentLoaders();

    static WidgetDatabase* LoadDatabase();
    static bool LoadTemplate(const std::string& path);
    static engine::GameObject* InstantiateTemplate(const std::string& path);

private:
    static Loaders& Current();
};

}  // namespace game::Tessaly::Widget
