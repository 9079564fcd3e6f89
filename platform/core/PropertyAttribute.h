#pragma once

namespace engine {

// Base of the marks the scene editor's inspector reads from fields (how a field is shown).
// The game never reads them; they only travel with the type.
class PropertyAttribute {
public:
    virtual ~PropertyAttribute() = default;
};

}  // namespace engine
