#pragma once

namespace engine {

class Transform;

// Hears that the world placement of a transform may have changed: a value of it or of one of
// its parents was set, or it went to another parent. Setting a value it already had also
// tells, so a listener that must know compares (TransformWatch does).
class TransformListener {
public:
    virtual void OnTransformChanged(const Transform& transform) = 0;

protected:
    ~TransformListener() = default;
};

}  // namespace engine
