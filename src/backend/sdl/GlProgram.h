#pragma once
#include <string>

namespace engine {

// A linked GLSL program. Sources are written once for both desktop GL 3.3
// core and GL ES 3.0: the version line is added here.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with the compiler's log in error()) when a stage fails.
    bool Build(const char* vertexSource, const char* fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned id() const { return id_; }
    const std::string& error() const { return error_; }

private:
    unsigned id_ = 0;
    std::string error_;
};

}  // namespace engine
