/*
 * Creates an OpenGL context on EGL's surfaceless platform, without any window or surface, and owns
 * it until destruction. CreateSurfaceless initialises the display, tries GLES and then desktop
 * OpenGL, makes the result current and reads the renderer's name. The new object takes the display
 * before the attempts, so a failure after that is cleaned up by the destructor.
 */
#include "platform/render/gl/EglContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace engine {
namespace {

// Prints the low 16 bits as four digits, highest first: 12296 gives 0x3008.
std::string Hex(EGLint code) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) out.push_back(digits[(code >> shift) & 0xf]);
    return out;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::CreateSurfaceless(std::string& error) {
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getDisplay) {
        error = "EGL has no eglGetPlatformDisplayEXT (is libegl-mesa0 installed?)";
        return nullptr;
    }
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "EGL's surfaceless platform did not start (error " + Hex(eglGetError()) +
                "; are libegl-mesa0 and libgl1-mesa-dri installed?)";
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    auto made = std::unique_ptr<EglContext>(new EglContext());
    made->display_ = display;

    struct Attempt {
        EGLenum api;
        EGLint renderable;
        EGLint major, minor;
        bool desktop;
    };
    const Attempt attempts[] = {{EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, 3, 0, false},
                                {EGL_OPENGL_API, EGL_OPENGL_BIT, 3, 3, true}};
    for (const Attempt& a : attempts) {
        // eglCreateContext makes a context for the API bound at that moment, so binding comes
        // first.
        if (!eglBindAPI(a.api)) continue;
        // Surfaceless configs offer pbuffers, not windows (the default surface type).
        const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, a.renderable, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // Without a matching config the attempt goes on with none, which drivers with the
        // no-config extension accept.
        if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) config = EGL_NO_CONFIG_KHR;
        // EGL reads the list up to the first EGL_NONE. For GLES that is the entry in the profile
        // mask's place, so the core profile bit after it is not read.
        const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, a.major, EGL_CONTEXT_MINOR_VERSION, a.minor,
                                         a.desktop ? EGL_CONTEXT_OPENGL_PROFILE_MASK : EGL_NONE,
                                         EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
        if (context == EGL_NO_CONTEXT) continue;
        made->context_ = context;
        made->desktop_ = a.desktop;
        break;
    }
    if (!made->context_) {
        error = "EGL made no GLES 3.0 or OpenGL 3.3 context (error " + Hex(eglGetError()) + ")";
        return nullptr;
    }
    if (!made->MakeCurrent()) {
        error = "EGL could not make its context current (error " + Hex(eglGetError()) + ")";
        return nullptr;
    }
    // glGetString answers only with a current context, hence after MakeCurrent.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    made->renderer_ = renderer ? renderer : "unknown";
    return made;
}

EglContext::~EglContext() {
    auto display = static_cast<EGLDisplay>(display_);
    if (!display) return;
    // A context that is still current would only be marked for destruction, so it is released
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    eglTerminate(display);
}

bool EglContext::MakeCurrent() {
    auto display = static_cast<EGLDisplay>(display_);
    auto context = static_cast<EGLContext>(context_);
    // Skips the switch when the context is already current on this thread.
    if (eglGetCurrentContext() == context) return true;
    return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE;
}

}  // namespace engine
