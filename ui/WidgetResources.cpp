#include "ui/WidgetResources.h"

#include <utility>

#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game::Tessaly::Widget {

WidgetResources::Loaders WidgetResources::ContentLoaders() {
    // Resources logs what it cannot load; the stack only sees nothing.
    Loaders loaders;
    loaders.loadDatabase = [] { return engine::Resources::Load<WidgetDatabase>("WidgetDatabase"); };
    loaders.loadTemplate = [](const std::string& path) {
        return engine::Resources::Load<engine::ObjectTemplate>(path) != nullptr;
    };
    loaders.instantiateTemplate = [](const std::string& path) -> engine::GameObject* {
        const auto* panel = engine::Resources::Load<engine::ObjectTemplate>(path);
        return panel ? engine::Instantiate(panel) : nullptr;
    };
    return loaders;
}

WidgetResources::Loaders& WidgetResources::Current() {
    static Loaders loaders = ContentLoaders();
    return loaders;
}

WidgetResources::Loaders WidgetResources::Install(Loaders loaders) {
    Loaders previous = std::move(Current());
    Current() = std::move(loaders);
    return previous;
}

WidgetDatabase* WidgetResources::LoadDatabase() {
    return Current().loadDatabase ? Current().loadDatabase() : nullptr;
}

bool WidgetResources::LoadTemplate(const std::string& path) {
    return Current().loadTemplate ? Current().loadTemplate(path) : false;
}

engine::GameObject* WidgetResources::InstantiateTemplate(const std::string& path) {
    return Current().instantiateTemplate ? Current().instantiateTemplate(path) : nullptr;
}

}  // namespace game::Tessaly::Widget
