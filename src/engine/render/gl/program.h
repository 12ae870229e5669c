#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

/// A linked pair of shaders. The sources come without the version and precision lines.
class Program {
 public:
  /// Throws with the driver's message when they do not compile.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

 private:
  GLuint name;
};

}  // namespace engine
