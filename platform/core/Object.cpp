#include "platform/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(g_nextInstanceId++), handle_(std::make_shared<ObjectHandle>()) {}

Object::~Object() { handle_->alive = false; }

}  // namespace engine
