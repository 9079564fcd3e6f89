#pragma once

#include <vector>

#include "platform/render/FramePacket.h"

namespace engine {

class Camera;
class ParticleSystem;
class Renderer;

// Fills the 3D part of a frame packet from the scene: per camera, what its culling mask,
// cull distances and view volume let through, with each material's values resolved. Reads
// only: it never makes a renderer's own material or mesh copy, loads nothing and draws no
// random numbers, so drawing a frame leaves the game exactly as it was.
class FramePacketBuilder {
public:
    // `cameras` in depth order; renderers and particle systems on active objects.
    static void AddCameras(FramePacket& packet, const std::vector<Camera*>& cameras,
                           const std::vector<Renderer*>& renderers, const std::vector<ParticleSystem*>& particles);
    // The first enabled directional light on an active object lights the frame.
    static void AddLight(FramePacket& packet);
};

}  // namespace engine
