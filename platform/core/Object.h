#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared by an object and every Ref to it; cleared when the object is destroyed, so a Ref
// reads as empty afterwards instead of dangling.
struct ObjectHandle {
    bool alive = true;
};

// Base of everything the engine owns: game objects, components, assets.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // False once destruction has run (the C++ object may still exist for the rest of a
    // call that reached it through a raw pointer).
    bool alive() const { return handle_->alive; }
    const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

    // Destroys at the end of the frame (after `delay` seconds of scaled time when given).
    // Nothing, or something already destroyed, is a no-op.
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys at once. Same no-op rule.
    static void DestroyImmediate(Object* obj);

protected:
    explicit Object(std::string name = {});
    // Called by the destruction machinery when the object stops being alive.
    void MarkDestroyed() { handle_->alive = false; }

private:
    friend class SceneGraph;
    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace engine
