#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/FramePacket.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/gl/TextLayout.h"

namespace engine {

class EglContext;
class GlMeshes;
class GlProgram;
class GlTextures;
class GlyphAtlas;
class RenderTexture;

// Draws frame packets with OpenGL (GLES 3.0 shaders) into framebuffers of its own: one for
// the screen image, one per render texture a camera targets, whose pixels are read back
// after the camera drew. Each camera clears its viewport as its flags say (a sky for
// Skybox), draws its opaque items then its blended ones; lit items take one directional
// light and an ambient term. The UI goes on top in packet order, each item clipped to its
// masks' rect.
class GlBackend final : public RenderBackend {
public:
    // A backend on `context` (made current). Nothing, with `error` saying why, when the
    // shaders or the font cannot be made.
    static std::unique_ptr<GlBackend> Create(std::unique_ptr<EglContext> context, std::string& error);
    // The process's headless backend on EGL's surfaceless platform, made on first use and
    // kept for the process's life (contexts are slow to make and tests make many engines).
    // nullptr when it cannot be made; the reason is logged as an error the first time.
    static GlBackend* Headless();
    // Why Headless() gave nothing; empty when it gave a backend or was not asked yet.
    static const std::string& HeadlessError();
    ~GlBackend() override;

    void Draw(const FramePacket& packet, int width, int height) override;
    void ReadScreen(PixelBuffer& out) override;

private:
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct RenderTarget {
        std::weak_ptr<RenderTexture> owner;
        Target target;
    };
    GlBackend();
    bool Init(std::string& error);
    static void Ensure(Target& t, int width, int height);
    static void Free(Target& t);
    void DrawCamera(const FramePacket& packet, const CameraView& view);
    void DrawSky(const CameraView& view);
    // The light and the view's matrices, once per camera.
    void SetFrameUniforms(const FramePacket& packet, const CameraView& view);
    void DrawMeshItem(const engine::DrawItem& item);
    void DrawUi(const FramePacket& packet, int width, int height);
    void DrawUiVertices(const std::vector<float>& vertices, const std::vector<uint32_t>& indices);

    std::unique_ptr<EglContext> context_;
    std::unique_ptr<GlProgram> meshProgram_, uiProgram_, skyProgram_;
    std::unique_ptr<GlTextures> textures_;
    std::unique_ptr<GlMeshes> meshes_;
    std::unique_ptr<GlyphAtlas> atlas_;
    struct MeshUniforms {
        int mvp, normalMatrix, uvTransform, color, lit, round, toLight, lightColor, ambient;
    };
    MeshUniforms mesh_{};
    Matrix4x4 viewProjection_;
    unsigned atlasTexture_ = 0;
    uint64_t atlasVersion_ = 0;
    unsigned uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0, skyVao_ = 0;
    // Kept from frame to frame for their room.
    std::vector<float> uiVertices_;
    std::vector<uint32_t> uiIndices_;
    std::vector<GlyphQuad> glyphQuads_;
    Target screen_;
    std::unordered_map<const RenderTexture*, RenderTarget> targets_;
};

}  // namespace engine
