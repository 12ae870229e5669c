/*
 * Compiles a vertex and a fragment shader and links them into one program that lives as long as
 * its Program object. The constructor attaches both stages through the same helper before it
 * links, and a failure at either step throws with the driver's log. Use must come before a uniform
 * is set, since glUniform calls go to the program in use.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using DriverMessage = std::array<char, 512>;

void Attach(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  DriverMessage message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // The attachment keeps the shader alive, so its own name can be given up here.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
  Attach(name, GL_VERTEX_SHADER, vertexSource);
  Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;
  DriverMessage message{};
  glGetProgramInfoLog(name, message.size(), nullptr, message.data());
  throw std::runtime_error(std::string("shaders do not link: ") + message.data());
}

Program::~Program() { glDeleteProgram(name); }

}  // namespace engine
