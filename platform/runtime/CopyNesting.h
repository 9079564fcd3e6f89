#pragma once

#include <string>

namespace engine {

class GameObject;
class Object;

// One Instantiate in progress. A copy's Awake may itself copy, so content whose copies copy
// themselves (a spawner copying the object it sits on, a template holding a component that
// instantiates that template) would recurse until the stack overflows. A copy is refused,
// with an error line naming the object, when its original is already being copied further
// out, when it contains a component whose Awake is asking for it, or past a fixed depth.
class CopyNesting {
public:
    // `original` identifies what is copied (a live object or a template's tree); `source` is
    // the live object, or nothing for a template. `name` and `context` go into the line.
    CopyNesting(const void* original, const GameObject* source, const std::string& name, const Object* context);
    ~CopyNesting();
    CopyNesting(const CopyNesting&) = delete;
    CopyNesting& operator=(const CopyNesting&) = delete;

    // False when the copy must not be made; the error line has been logged.
    bool allowed() const { return allowed_; }

    static constexpr int kMaxDepth = 32;

private:
    bool allowed_ = false;
};

}  // namespace engine
