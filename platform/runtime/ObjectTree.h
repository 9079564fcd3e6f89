#pragma once

#include <string>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/runtime/FieldValue.h"

namespace engine {

struct FieldInfo;
struct TypeInfo;

// An object tree read from a scene or template file, checked against the registered types:
// what building it needs and nothing of the JSON. Local ids are numbered slots, so
// references are resolved by index when the tree is built.
struct ObjectTree {
    static constexpr int kNoSlot = -1;

    struct Field {
        const FieldInfo* info = nullptr;
        FieldValue value;
        std::string where;  // JSON pointer, for messages at build time
    };
    struct ComponentNode {
        const TypeInfo* type = nullptr;  // nullptr for the object's plain Transform
        int slot = kNoSlot;
        bool isTransform = false;        // the object's Transform (plain or a derived kind)
        bool enabled = true;
        std::vector<Field> fields;
    };
    struct Node {
        std::string name = "GameObject";
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::one();
        int slot = kNoSlot;
        std::vector<ComponentNode> components;
        std::vector<int> children;  // indexes into `nodes`
    };

    std::string source;       // the file, for messages
    std::vector<Node> nodes;  // every object, parents before children
    std::vector<int> roots;   // indexes into `nodes`
    int slotCount = 0;
};

}  // namespace engine
