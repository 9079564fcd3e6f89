/*
 * Turns a frame packet into pictures with OpenGL: the cameras' meshes and skies first, then the UI
 * over the screen. Create makes the context current and runs Init, which prepares the shader
 * programs, glyph atlas and vertex layouts that drawing needs. Draw sizes the screen target, runs
 * DrawCamera for each view and DrawUi once, then drops device copies whose assets are gone.
 * ReadScreen copies the finished screen back. GL state outlives each call, so the passes set what
 * they need and depend on the order of these steps.
 */
#include "platform/render/gl/GlBackend.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/render/Mesh.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/DeviceCache.h"
#include "platform/render/gl/EglContext.h"
#include "platform/render/gl/GlMeshes.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTextures.h"
#include "platform/render/gl/GlyphAtlas.h"
#include "platform/render/gl/TextLayout.h"

namespace engine {
namespace {

// None of these sources has a version line; Build is told whether the context is desktop OpenGL.
// vLocal passes on the untransformed position, from which the fragment shader shapes round
// particles.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vLight;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    // Lit per vertex: the shapes are flat-faced, so a face's corners agree and the software
    // rasteriser is spared the lighting of every pixel.
    vLight = vec3(1.0);
    if (uLit != 0) vLight = uAmbient + uLightColor * max(dot(normalize(uNormalMatrix * aNormal), uToLight), 0.0);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = aColor;
    vLocal = aPosition.xy;
}
)";

// With uRound set, alpha fades with the distance from the local origin: the factor is 1.5 at the
// centre, 0.75 at distance 0.25 and 0 from 0.5 outwards.
const char* const kMeshFragment = R"(
precision mediump float;
in vec3 vLight;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uRound;
out vec4 fragColor;
void main() {
    vec4 c = uColor * vColor * texture(uTexture, vUv);
    c.rgb *= vLight;
    if (uRound != 0) c.a *= clamp(1.0 - length(vLocal) * 2.0, 0.0, 1.0) * 1.5;
    fragColor = c;
}
)";

// Takes positions in target pixels to clip space: on a target 800 wide, x = 200 gives 200 / 800 *
// 2 - 1 = -0.5. Y is not flipped, so 0 is the bottom edge.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTargetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uTargetSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The glyph atlas has a single channel, read as red, which scales the text colour's alpha. Other
// textures multiply all four channels.
const char* const kUiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uGlyphs;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uGlyphs != 0 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

// A sky from the view direction: ground haze below the horizon, pale at it, blue above.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
}
)";

// h is 1 straight up and 0 at the horizon. The power 0.6 brings the blue in early: h = 0.5 is
// already about 0.66 of the way to the zenith. Downwards the ground colour is complete at h =
// -0.25.
const char* const kSkyFragment = R"(
precision mediump float;
in vec3 vDirection;
out vec4 fragColor;
void main() {
    float h = normalize(vDirection).y;
    vec3 horizon = vec3(0.80, 0.87, 0.94);
    vec3 zenith = vec3(0.30, 0.55, 0.88);
    vec3 ground = vec3(0.42, 0.44, 0.40);
    vec3 c = h >= 0.0 ? mix(horizon, zenith, pow(h, 0.6)) : mix(horizon, ground, clamp(-h * 4.0, 0.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

// Callers round edges, not widths, so two rectangles that share an edge also share its pixel
// position and leave no gap. Halves go away from zero: 50.5 gives 51.
int Px(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

GlBackend::GlBackend() = default;

GlBackend::~GlBackend() {
    // GL deletes act on the current context, so the objects are deleted here only if this one can
    // be made current.
    if (!context_ || !context_->MakeCurrent()) return;
    Free(screen_);
    for (auto& [key, t] : targets_) Free(t.target);
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (uiVbo_) glDeleteBuffers(1, &uiVbo_);
    if (uiIbo_) glDeleteBuffers(1, &uiIbo_);
    // Reset by hand while the context still exists and is current; otherwise the order of member
    // destruction would decide whether it outlives them.
    meshProgram_.reset();
    uiProgram_.reset();
    skyProgram_.reset();
    textures_.reset();
    meshes_.reset();
}

std::unique_ptr<GlBackend> GlBackend::Create(std::unique_ptr<EglContext> context, std::string& error) {
    auto backend = std::unique_ptr<GlBackend>(new GlBackend());
    backend->context_ = std::move(context);
    if (!backend->context_ || !backend->context_->MakeCurrent()) {
        error = "no current OpenGL context";
        return nullptr;
    }
    // When Init fails halfway, the destructor frees what it had made so far.
    if (!backend->Init(error)) return nullptr;
    return backend;
}

// A static inside a function is built at first use, so the text is ready whatever the order in
// which globals start.
static std::string& HeadlessErrorText() {
    static std::string text;
    return text;
}

const std::string& GlBackend::HeadlessError() { return HeadlessErrorText(); }

GlBackend* GlBackend::Headless() {
    // The language runs this initialiser once, even with several threads calling. A failure is
    // kept too: later calls return nullptr without another attempt or log line.
    static GlBackend* const made = [] () -> GlBackend* {
        std::string& error = HeadlessErrorText();
        std::unique_ptr<EglContext> context = EglContext::CreateSurfaceless(error);
        std::unique_ptr<GlBackend> backend;
        if (context) backend = Create(std::move(context), error);
        if (!backend) {
            Debug::LogError("Drawing: no OpenGL device (" + error + "); screen reads show the cameras' clear colours only");
            return nullptr;
        }
        // Kept for the process's life on purpose: see the declaration.
        return backend.release();
    }();
    return made;
}

bool GlBackend::Init(std::string& error) {
    const bool desktop = context_->desktop();
    meshProgram_ = std::make_unique<GlProgram>();
    uiProgram_ = std::make_unique<GlProgram>();
    skyProgram_ = std::make_unique<GlProgram>();
    // The chain stops at the first program that fails, so error holds that one's message when the
    // prefix is added.
    if (!meshProgram_->Build(kMeshVertex, kMeshFragment, desktop, error) ||
        !uiProgram_->Build(kUiVertex, kUiFragment, desktop, error) ||
        !skyProgram_->Build(kSkyVertex, kSkyFragment, desktop, error)) {
        error = "a shader did not build: " + error;
        return false;
    }
    atlas_ = GlyphAtlas::Create(error);
    if (!atlas_) return false;
    textures_ = std::make_unique<GlTextures>();
    meshes_ = std::make_unique<GlMeshes>();

    // Only the sampling is set up here; DrawUi uploads the pixels once it meets text and sees a
    // new atlas version. The default minifying filter expects mipmaps, which this texture has none
    // of, hence GL_LINEAR.
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glGenBuffers(1, &uiIbo_);
    // The vertex array remembers the attribute layout and the index buffer bound while it is
    // active, so DrawUiVertices needs to bind just the array and the vertex buffer.
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
    // A UI vertex is eight floats: position at 0, texture coordinates at 2, colour at 4. The
    // divisions by 8 in DrawUi count vertices by this layout.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // The sky has no vertex attributes, but a core profile still refuses to draw without a bound
    // vertex array.
    glGenVertexArrays(1, &skyVao_);

    // glUniform calls go to the program in use. The sampler's unit stays stored in the program, so
    // setting it once is enough.
    meshProgram_->Use();
    glUniform1i(meshProgram_->Uniform("uTexture"), 0);
    GlProgram& m = *meshProgram_;
    // Looked up once, to spare a search by name for each item. The list is positional: its order
    // must follow the order of the fields in mesh_.
    mesh_ = {m.Uniform("uMvp"),     m.Uniform("uNormalMatrix"), m.Uniform("uUvTransform"), m.Uniform("uColor"),
             m.Uniform("uLit"),     m.Uniform("uRound"),        m.Uniform("uToLight"),     m.Uniform("uLightColor"),
             m.Uniform("uAmbient")};
    uiProgram_->Use();
    glUniform1i(uiProgram_->Uniform("uTexture"), 0);
    return true;
}

void GlBackend::Ensure(Target& t, int width, int height) {
    // The storage has a fixed size, so a change of either side frees and rebuilds all the target's
    // objects.
    if (t.fbo && t.width == width && t.height == height) return;
    Free(t);
    glGenFramebuffers(1, &t.fbo);
    glGenRenderbuffers(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    t.width = width;
    t.height = height;
}

void GlBackend::Free(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteRenderbuffers(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Clearing the names makes a second Free do nothing and lets the next Ensure build afresh.
    t = {};
}

void GlBackend::Draw(const FramePacket& packet, int width, int height) {
    if (!context_->MakeCurrent()) {
        Debug::LogError("Drawing: the OpenGL context could not be made current; the frame is not drawn");
        return;
    }
    // Trimmed before any text is laid out, since quads batched later in the frame rely on their
    // glyphs staying where they are.
    atlas_->Trim();
    // A size of 0 or less becomes 1, so the target always has storage and the UI shader never
    // divides by zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    Ensure(screen_, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
    // glClear respects the scissor rectangle and the depth mask, so both are opened before the
    // whole screen is cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Views are drawn in packet order, later ones over earlier ones. The UI comes after them
    // because it may show the textures they render into.
    for (const CameraView& view : packet.cameras) DrawCamera(packet, view);
    DrawUi(packet, width, height);
    // Purging waits until nothing in this frame needs the device copies any more.
    textures_->Purge();
    meshes_->Purge();
    DropExpired(targets_, [](RenderTarget& t) { Free(t.target); });
}

void GlBackend::DrawCamera(const FramePacket& packet, const CameraView& view) {
    Target* target = &screen_;
    if (view.target) {
        // The map's key is an address, which a new texture may inherit from a destroyed one.
        // Comparing the owner tells them apart, and the old target is freed before reuse.
        RenderTarget& rt = targets_[view.target.get()];
        if (rt.owner.lock() != view.target) {
            Free(rt.target);
            rt.owner = view.target;
        }
        if (!view.target->IsCreated()) return;
        Ensure(rt.target, view.target->width(), view.target->height());
        target = &rt.target;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
    const int x0 = Px(view.viewport.xMin() * target->width), y0 = Px(view.viewport.yMin() * target->height);
    const int x1 = Px(view.viewport.xMax() * target->width), y1 = Px(view.viewport.yMax() * target->height);
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    // glViewport does not limit glClear, but the scissor does: a camera on the left half clears
    // only that half.
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (view.clearFlags) {
        case CameraClearFlags::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // The colour is left alone, because DrawSky later fills the pixels that opaque items leave
        // open.
        case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clockwise triangles face the viewer (left-handed frame), and stay clockwise on screen.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    meshProgram_->Use();
    SetFrameUniforms(packet, view);
    // Starting as true in the other clear modes keeps both DrawSky calls below from running.
    bool skyDrawn = view.clearFlags != CameraClearFlags::Skybox;
    for (const engine::DrawItem& item : view.items) {
        // The sky goes between the opaque items and the blended ones, which show it through.
        if (!skyDrawn && item.blend) {
            DrawSky(view);
            skyDrawn = true;
        }
        DrawMeshItem(item);
    }
    // Reached when the view has no blended item, an empty view included.
    if (!skyDrawn) DrawSky(view);
    // The next camera or the UI starts from this plain state; an open depth mask also matters for
    // the next depth clear.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (view.target) {
        // The texture's pixels hold the picture, for reads and for UI that shows it.
        PixelBuffer& pixels = view.target->pixels();
        // glReadPixels delivers the bottom row first, the order textures use here, so no flip is
        // needed. The buffer must have room for width * height pixels of four bytes.
        glReadPixels(0, 0, target->width, target->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data().data());
    }
}

void GlBackend::DrawSky(const CameraView& view) {
    // Drawn after the opaque items at the far plane, so only the pixels they left open are
    // shaded (the sky is the costliest shader per pixel and mostly hidden).
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same value a depth clear leaves, so a strict less-than test
    // would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    // The mask, blending and culling need no restoring here, as DrawMeshItem sets all three for
    // each item.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    skyProgram_->Use();
    // The inverse takes clip positions back to the world; the shader subtracts the near point from
    // the far point to get each pixel's direction.
    const Matrix4x4 inverse = (view.projection * view.view).inverse();
    glUniformMatrix4fv(skyProgram_->Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m);
    glBindVertexArray(skyVao_);
    // The shader makes the corners (-1, -1), (3, -1) and (-1, 3) from the vertex number: one
    // triangle that covers the whole view.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    // DrawCamera goes on with blended items, whose uniforms must reach the mesh program.
    meshProgram_->Use();
}

void GlBackend::SetFrameUniforms(const FramePacket& packet, const CameraView& view) {
    // Stored for DrawMeshItem, so this has to run before the items of each view.
    viewProjection_ = view.projection * view.view;
    // Without a light in the scene a soft light from above keeps shapes readable.
    const DirectionalLight light = packet.hasLight ? packet.light : DirectionalLight{Vector3(0.3f, -1.0f, 0.45f), Color::white(), 0.6f};
    // The shader needs the way towards the light, the reverse of its direction: straight down (0,
    // -1, 0) becomes (0, 1, 0).
    const Vector3 toLight = (light.direction * -1.0f).normalized();
    glUniform3f(mesh_.toLight, toLight.x, toLight.y, toLight.z);
    glUniform3f(mesh_.lightColor, light.color.r * light.intensity, light.color.g * light.intensity,
                light.color.b * light.intensity);
    glUniform3f(mesh_.ambient, packet.ambient.r, packet.ambient.g, packet.ambient.b);
}

void GlBackend::DrawMeshItem(const engine::DrawItem& item) {
    const GlMeshes::Gpu* gpu = nullptr;
    switch (item.shape) {
        case engine::DrawItem::Shape::Box: gpu = &meshes_->box(); break;
        case engine::DrawItem::Shape::Quad:
        case engine::DrawItem::Shape::Particle: gpu = &meshes_->quad(); break;
        case engine::DrawItem::Shape::Mesh:
            // An empty mesh leaves before a device copy is requested for it.
            if (!item.mesh || item.mesh->vertexCount() == 0) return;
            gpu = &meshes_->Get(item.mesh);
            break;
    }
    if (!gpu || gpu->indexCount == 0) return;
    // The box's faces are known to wind the right way; meshes built at run time and quads
    // show both sides, as a wrong winding must not make them vanish.
    if (item.shape == engine::DrawItem::Shape::Box) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    // Both branches test for 0, and then the item is skipped. Untextured items take a white
    // texture, which leaves their colour unchanged when the shader multiplies by it.
    if (item.texture ? textures_->Bind(item.texture, item.sourceId) == 0 : textures_->BindWhite() == 0) return;
    if (item.blend) {
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended items are tested against depth but do not write it, so one cannot cut away
        // another drawn after it.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    const Matrix4x4 mvp = viewProjection_ * item.world;
    // The inverse transpose keeps normals at right angles to their surface under uneven scale: a
    // scale of 2 along X multiplies a normal's x by 0.5.
    const Matrix4x4 normal = item.world.inverse().transpose();
    // Picks the upper-left 3 x 3 part column by column, skipping the fourth entry of each column
    // and the translation.
    const float n3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                         normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
    glUniformMatrix4fv(mesh_.mvp, 1, GL_FALSE, mvp.m);
    glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, n3);
    glUniform4f(mesh_.uvTransform, item.uvScale.x, item.uvScale.y, item.uvOffset.x, item.uvOffset.y);
    glUniform4f(mesh_.color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1i(mesh_.lit, item.lit ? 1 : 0);
    glUniform1i(mesh_.round, item.shape == engine::DrawItem::Shape::Particle ? 1 : 0);
    glBindVertexArray(gpu->vao);
    // An index outside the list, such as -1, draws the whole mesh.
    if (item.subMesh >= 0 && item.subMesh < static_cast<int>(gpu->subMeshes.size())) {
        const GlMeshes::Range& r = gpu->subMeshes[static_cast<size_t>(item.subMesh)];
        // The offset is in bytes: a range that starts at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(r.first * sizeof(uint32_t)));
    } else {
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
}

void GlBackend::DrawUiVertices(const std::vector<float>& vertices, const std::vector<uint32_t>& indices) {
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    // Fresh storage for each batch lets the driver keep the previous data for draws it has not
    // finished.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void GlBackend::DrawUi(const FramePacket& packet, int width, int height) {
    if (packet.ui.empty()) return;
    // The last camera may have left a render texture's framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uiProgram_->Use();
    glUniform2f(uiProgram_->Uniform("uTargetSize"), static_cast<float>(width), static_cast<float>(height));
    const int glyphsAt = uiProgram_->Uniform("uGlyphs");
    // Takes the packet's layout size to the target's: a packet 800 wide drawn at 1600 gives 2. The
    // lower limit of 1 prevents division by zero.
    const Vector2 scale{static_cast<float>(width) / static_cast<float>(std::max(packet.width, 1)),
                        static_cast<float>(height) / static_cast<float>(std::max(packet.height, 1))};
    glActiveTexture(GL_TEXTURE0);

    // Items in a row that share the texture, the kind and the clip are drawn as one batch:
    // triangles of one draw blend in their order, so the picture is the same.
    struct State {
        unsigned texture = 0;
        bool glyphs = false;
        bool clipped = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const State&) const = default;
    };
    // The blank first batch has no indices, so flushing it draws nothing.
    State batch;
    // Members rather than locals, so their capacity carries over from frame to frame.
    std::vector<float>& vertices = uiVertices_;
    std::vector<uint32_t>& indices = uiIndices_;
    vertices.clear();
    indices.clear();
    const auto flush = [&] {
        if (indices.empty()) return;
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(batch.x0, batch.y0, batch.x1 - batch.x0, batch.y1 - batch.y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glUniform1i(glyphsAt, batch.glyphs ? 1 : 0);
        DrawUiVertices(vertices, indices);
        vertices.clear();
        indices.clear();
    };
    for (const UiItem& item : packet.ui) {
        State state;
        if (item.clipped) {
            state.clipped = true;
            // Unclipped items keep all edges at 0, so they compare equal and can share a batch.
            state.x0 = Px(item.clip.xMin() * scale.x), state.y0 = Px(item.clip.yMin() * scale.y);
            state.x1 = Px(item.clip.xMax() * scale.x), state.y1 = Px(item.clip.yMax() * scale.y);
            // Nothing shows through an empty clip; leaving here also avoids breaking up the
            // current batch.
            if (state.x1 <= state.x0 || state.y1 <= state.y0) continue;
        }
        const UiMesh* mesh = std::get_if<UiMesh>(&item.content);
        const std::vector<GlyphQuad>* quads = nullptr;
        if (mesh) {
            state.texture = textures_->Bind(mesh->texture, mesh->sourceId);
            if (state.texture == 0 || mesh->indices.empty()) continue;
        } else {
            const TextRun& run = std::get<TextRun>(item.content);
            // Laying out text may add glyphs to the atlas, so the version check has to come after
            // it.
            glyphQuads_ = TextLayout::Lay(run, scale, *atlas_);
            if (glyphQuads_.empty()) continue;
            quads = &glyphQuads_;
            state.texture = atlasTexture_;
            state.glyphs = true;
        }
        // The flush must come first, as it draws with the old batch's texture, kind and clip.
        if (!(state == batch)) {
            flush();
            batch = state;
        }
        // Mesh indices count from their own first vertex. With 32 floats batched, base is 4 and
        // index 2 becomes 6.
        const uint32_t base = static_cast<uint32_t>(vertices.size() / 8);
        if (mesh) {
            for (const UiVertex& v : mesh->vertices)
                vertices.insert(vertices.end(), {v.position.x * scale.x, v.position.y * scale.y, v.uv.x, v.uv.y, v.color.r,
                                                 v.color.g, v.color.b, v.color.a});
            for (uint32_t i : mesh->indices) indices.push_back(base + i);
            continue;
        }
        if (atlasVersion_ != atlas_->version()) {
            // New glyphs: the atlas only grows within a frame, so quads already batched keep theirs.
            glBindTexture(GL_TEXTURE_2D, atlasTexture_);
            // A texel is one byte, and the default alignment of 4 would misread rows whose length
            // is not a multiple of 4.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_->size(), atlas_->size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         atlas_->pixels().data());
            atlasVersion_ = atlas_->version();
        }
        const Color& c = std::get<TextRun>(item.content).color;
        for (const GlyphQuad& q : *quads) {
            const uint32_t at = static_cast<uint32_t>(vertices.size() / 8);
            // The corners run (x0, y0), (x0, y1), (x1, y1), (x1, y0). The vertical texture
            // coordinates are crossed: y0 takes v1 and y1 takes v0.
            vertices.insert(vertices.end(), {q.x0, q.y0, q.u0, q.v1, c.r, c.g, c.b, c.a, q.x0, q.y1, q.u0, q.v0, c.r, c.g,
                                             c.b, c.a, q.x1, q.y1, q.u1, q.v0, c.r, c.g, c.b, c.a, q.x1, q.y0, q.u1, q.v1,
                                             c.r, c.g, c.b, c.a});
            // Two triangles that share the diagonal from the first corner to the third.
            indices.insert(indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
        }
    }
    // The last batch has no following item to push it out.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void GlBackend::ReadScreen(PixelBuffer& out) {
    // Before the first Draw there is no framebuffer, and out keeps what it held.
    if (!screen_.fbo || !context_->MakeCurrent()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.fbo);
    // The buffer must match the target exactly, since glReadPixels writes the full picture into
    // it.
    if (out.width() != screen_.width || out.height() != screen_.height) out.Reset(screen_.width, screen_.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, screen_.width, screen_.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data().data());
}

}  // namespace engine
