#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/runtime/ObjectTree.h"

namespace engine {

// A template resource: an object tree kept as data, copied into the scene by Instantiate.
// A file holds {"$template": OBJECT} (the object format of ObjectTreeReader).
class ObjectTemplate : public Object {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, ObjectTree tree) : Object(std::move(name)), tree_(std::move(tree)) {}

    const ObjectTree& tree() const { return tree_; }
    // The root object's name and the number of objects in the tree.
    const std::string& rootName() const;
    size_t objectCount() const { return tree_.nodes.size(); }

private:
    ObjectTree tree_;
};

}  // namespace engine
