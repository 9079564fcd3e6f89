#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL context to draw with. Made apart from what draws with it, so the same drawing
// code runs headless (EGL's surfaceless platform, on Mesa's software rasteriser where there
// is no GPU) and, made by a window host, on a window's context. Drawing always goes into
// framebuffers of its own, never into a default one.
class EglContext {
public:
    // GLES 3.0 where the driver gives it, else desktop OpenGL 3.3 core. Nothing, with `error`
    // saying why, when neither can be made.
    static std::unique_ptr<EglContext> CreateSurfaceless(std::string& error);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool MakeCurrent();
    // Desktop OpenGL rather than GLES: shaders take the desktop version line.
    bool desktop() const { return desktop_; }
    const std::string& renderer() const { return renderer_; }

private:
    EglContext() = default;

    void* display_ = nullptr;
    void* context_ = nullptr;
    bool desktop_ = false;
    std::string renderer_;
};

}  // namespace engine
