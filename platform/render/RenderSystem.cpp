#include "platform/render/RenderSystem.h"

#include "platform/runtime/Engine.h"

namespace engine {

RenderSystem& RenderSystem::Current() { return Engine::Current().AddSystem<RenderSystem>(); }

void RenderSystem::OnRender() {}

}  // namespace engine
