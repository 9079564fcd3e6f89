#pragma once

#include <vector>

#include "platform/core/Quaternion.h"

namespace engine {

class Transform;

// Tells whether a transform's world placement may have changed since the last Capture,
// by comparing the local values of it and its parents: far cheaper than working out world
// poses for every static collider or renderer box each step, and it also sees re-parenting.
class TransformWatch {
public:
    bool Changed(const Transform& t) const;
    void Capture(const Transform& t);
    void Invalidate() { links_.clear(); }

private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links_;
};

}  // namespace engine
