#pragma once

#include <map>
#include <string>

namespace engine {

// One linked shader program. Sources are written once in the GLES 3.0 dialect; on desktop
// OpenGL the version line becomes 3.3 core, which reads the rest unchanged.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Sources without a version line. False, with `error` holding the driver's log, when a
    // stage does not compile or the program does not link.
    bool Build(const char* vertex, const char* fragment, bool desktop, std::string& error);
    void Use() const;
    // -1 for a uniform the program does not have (the driver dropped it or it is misspelt).
    int Uniform(const char* name);

private:
    unsigned id_ = 0;
    std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace engine
