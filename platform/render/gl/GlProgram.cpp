/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers uniform
 * locations by name. Build has to succeed before Use or Uniform means anything; when it fails, the
 * error text names the stage or the link step.
 */
#include "platform/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {
namespace {

GLuint CompileStage(GLenum stage, const char* body, bool desktop, std::string& error) {
    // GLSL wants the version directive first, so it is prepended here and bodies must not carry
    // their own. One body serves both desktop GL and GLES.
    const std::string source = std::string(desktop ? "#version 330 core\n" : "#version 300 es\n") + body;
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so the log reads as an empty string when the driver reports no
    // length.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* vertex, const char* fragment, bool desktop, std::string& error) {
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, desktop, error);
    if (!vs) return false;
    const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, desktop, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char log[1024] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    // id_ keeps the unlinked program, which the destructor deletes.
    return false;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Uniform(const char* name) {
    if (auto it = uniforms_.find(name); it != uniforms_.end()) return it->second;
    const int at = glGetUniformLocation(id_, name);
    // A missing uniform's -1 is cached too, and GL silently ignores writes to location -1.
    uniforms_.emplace(name, at);
    return at;
}

}  // namespace engine
