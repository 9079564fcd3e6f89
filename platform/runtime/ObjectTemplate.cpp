/*
 * Names a template by its first root, or returns an empty string without roots.
 */
#include "platform/runtime/ObjectTemplate.h"

namespace engine {

const std::string& ObjectTemplate::rootName() const {
    static const std::string none;
    return tree_.roots.empty() ? none : tree_.nodes[static_cast<size_t>(tree_.roots.front())].name;
}

}  // namespace engine
