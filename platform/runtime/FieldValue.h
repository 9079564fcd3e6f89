#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FieldInfo;

// One field value of a scene or template file, already checked against the field it is for,
// so that building objects from it is plain assignment.
struct FieldValue {
    enum class Kind {
        Null,      // an empty reference
        Bool,
        Integer,   // int, long and enum fields (enum names resolved when read)
        Number,    // float and double fields
        Text,
        Floats,    // Vector2 (2), Vector3 (3), Quaternion and Vector4 (4), Color (r g b [a]), Rect (x y w h)
        List,
        Record,    // a nested struct: members[i] is the field that items[i] sets
        LocalRef,  // {"ref": ID}: an object or component of the same file, by slot
        Resource,  // {"resource": PATH}: an asset or template
    };
    Kind kind = Kind::Null;
    bool flag = false;
    int64_t integer = 0;  // also the slot of a LocalRef
    double number = 0.0;
    float floats[4] = {0, 0, 0, 1};
    std::string text;  // text, resource path, or the id text of a LocalRef (for messages)
    std::vector<FieldValue> items;
    std::vector<const FieldInfo*> members;
};

}  // namespace engine
