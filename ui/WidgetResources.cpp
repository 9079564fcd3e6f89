/*
 * Routes database and template loading through a replaceable set of callables. Until Install
 * supplies others, the set from ContentLoaders logs an error and reports failure for each load.
 * The three load methods pass the result on, so callers must handle null or false.
 */
#include "ui/WidgetResources.h"

#include <utility>

#include "platform/core/Debug.h"

namespace game::Tessaly::Widget {

WidgetResources::Loaders WidgetResources::ContentLoaders() {
    // Content loading is not part of this build yet: every load reports the missing resource.
    Loaders loaders;
    loaders.loadDatabase = []() -> WidgetDatabase* {
        engine::Debug::LogError("Resource \"WidgetDatabase\" cannot be loaded");
        return nullptr;
    };
    loaders.loadTemplate = [](const std::string& path) {
        engine::Debug::LogError("Panel template \"" + path + "\" cannot be loaded");
        return false;
    };
    loaders.instantiateTemplate = [](const std::string& path) -> engine::GameObject* {
        engine::Debug::LogError("Panel template \"" + path + "\" cannot be loaded");
        return nullptr;
    };
    return loaders;
}

WidgetResources::Loaders& WidgetResources::Current() {
    // Built at the first use, whether that is a load or an Install.
    static Loaders loaders = ContentLoaders();
    return loaders;
}

WidgetResources::Loaders WidgetResources::Install(Loaders loaders) {
    Loaders previous = std::move(Current());
    // Assigned right after the move, because a moved-from std::function has an unspecified state.
    Current() = std::move(loaders);
    return previous;
}

WidgetDatabase* WidgetResources::LoadDatabase() {
    // Calling an empty std::function throws, so an unfilled loader gives null here, without a log
    // line.
    return Current().loadDatabase ? Current().loadDatabase() : nullptr;
}

bool WidgetResources::LoadTemplate(const std::string& path) {
    return Current().loadTemplate ? Current().loadTemplate(path) : false;
}

engine::GameObject* WidgetResources::InstantiateTemplate(const std::string& path) {
    return Current().instantiateTemplate ? Current().instantiateTemplate(path) : nullptr;
}

}  // namespace game::Tessaly::Widget
