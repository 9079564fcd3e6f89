/*
 * Gives engine objects their names, ids and shared alive flags, and hands destruction requests to
 * the current SceneGraph.
 */
#include "platform/core/Object.h"

#include <atomic>

#include "platform/core/SceneGraph.h"

namespace engine {
namespace {
// Atomic, so threads creating objects get different ids.
std::atomic<int> g_nextInstanceId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(g_nextInstanceId++), handle_(std::make_shared<ObjectHandle>()) {}

Object::~Object() { handle_->alive = false; }

void Object::Destroy(Object* obj, float delay) { SceneGraph::Current().Destroy(obj, delay); }

void Object::DestroyImmediate(Object* obj) { SceneGraph::Current().DestroyImmediate(obj); }

}  // namespace engine
