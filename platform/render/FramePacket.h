#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/render/CameraClearFlags.h"

namespace engine {

class Mesh;
class RenderTexture;
class Texture;

// One frame as plain data: everything a backend needs to draw it, taken from the scene when
// the frame is drawn and never written back. Holding the assets by shared pointer keeps
// them alive while a backend draws, even if the game destroys them meanwhile.

// One mesh (or one sub-mesh of it) with the material values resolved.
struct DrawItem {
    // Box: the unit cube centred on the object (box-shaped content has a filter and no mesh);
    // Quad: a unit square in the XY plane (sprites); Particle: a round quad facing the camera.
    enum class Shape { Mesh, Box, Quad, Particle };
    Shape shape = Shape::Mesh;
    std::shared_ptr<Mesh> mesh;  // for Shape::Mesh
    int subMesh = -1;  // -1: every sub-mesh
    Matrix4x4 world = Matrix4x4::identity();
    int layer = 0;
    std::shared_ptr<Texture> texture;  // none: plain colour
    Vector2 uvOffset{0, 0};
    Vector2 uvScale{1, 1};
    Color color = Color::white();
    bool lit = true;
    bool blend = false;
    int queue = 2000;
    float viewDepth = 0.0f;  // along the camera's forward axis, for sorting
    int sourceId = 0;        // instance id of the renderer, for failure lines
};

// One camera's view in draw order.
struct CameraView {
    std::string name;
    Matrix4x4 view = Matrix4x4::identity();        // world to camera space (x right, y up, z forward)
    Matrix4x4 projection = Matrix4x4::identity();  // camera space to GL clip space
    Rect viewport{0, 0, 1, 1};                     // normalised part of the target, clamped to 0..1
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background = Color::black();
    int cullingMask = -1;
    std::shared_ptr<RenderTexture> target;  // none: the screen
    // Opaque items by queue, then blended ones by queue and back to front.
    std::vector<DrawItem> items;
};

struct UiVertex {
    Vector2 position;  // screen units, origin at the lower-left corner
    Vector2 uv;
    Color color;
};

// Triangles of one UI graphic (an image, its nine slices, a fill, a raw image).
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;  // none: plain colour
    int sourceId = 0;
};

// A label to lay out and draw: the backend owns the font and does the glyph layout.
struct TextRun {
    std::string text;  // visible text, rich-text tags already taken out
    Rect rect;         // screen units, axis-aligned
    float fontSize = 14.0f;  // in screen units
    bool bold = false;
    Color color = Color::black();
    int alignColumn = 0;  // 0 left, 1 centre, 2 right
    int alignRow = 0;     // 0 upper, 1 middle, 2 lower
    float lineSpacing = 1.0f;
    bool wrap = true;
    bool truncate = true;  // lines below the rect are dropped
    bool bestFit = false;
    float minSize = 10.0f;  // best fit's range, in screen units
    float maxSize = 40.0f;
    int sourceId = 0;
};

struct UiItem {
    using Content = std::variant<UiMesh, TextRun>;
    Content content;
    bool clipped = false;
    Rect clip;  // screen units, when clipped
};

struct DirectionalLight {
    Vector3 direction{0, -1, 0};  // the way the light travels
    Color color = Color::white();
    float intensity = 1.0f;
};

struct FramePacket {
    // The size of the screen the packet's UI and viewports are in; a backend scales it to
    // its own target.
    int width = 1280;
    int height = 720;
    std::vector<CameraView> cameras;  // in depth order
    bool hasLight = false;
    DirectionalLight light;
    Color ambient{0.45f, 0.47f, 0.5f, 1.0f};
    std::vector<UiItem> ui;  // canvases in sorting order, then immediate-mode drawing
};

}  // namespace engine
