#include "engine/render/gl/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/gl/x_failures.h"
#include "engine/render/gl/x_fullscreen.h"

namespace engine {
namespace {

constexpr glm::ivec2 kUsualSize{540, 960};
constexpr int kShapeWidth = 9;
constexpr int kShapeHeight = 16;
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;

[[noreturn]] void Fail(const std::string& what) {
  const std::string xFailure = StopKeepingXFailures();
  throw std::runtime_error(what + " (" + SDL_GetError() + (xFailure.empty() ? "" : "; X: " + xFailure) + ")");
}

/// The largest inside that a window can have on the desktop, less what the panels and a title bar take.
std::optional<glm::ivec2> RoomOnDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return std::nullopt;
  return glm::ivec2(desktop.w, static_cast<int>(desktop.h * kDesktopShare));
}

glm::ivec2 FittedToDesktop() {
  const std::optional<glm::ivec2> room = RoomOnDesktop();
  if (!room) return kUsualSize;
  const int unit = std::min(room->y / kShapeHeight, room->x / kShapeWidth);
  return {unit * kShapeWidth, unit * kShapeHeight};
}

/// A size asked for, made smaller in the same shape where the desktop cannot hold it, so that no bar is off screen.
glm::ivec2 ShrunkToDesktop(glm::ivec2 size) {
  const std::optional<glm::ivec2> room = RoomOnDesktop();
  if (!room) return size;
  const glm::vec2 fit = glm::vec2(*room) / glm::vec2(size);
  const float scale = std::min({1.0f, fit.x, fit.y});
  return glm::max(glm::ivec2(glm::vec2(size) * scale), 1);
}

bool IsOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }
bool IsX() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }

glm::ivec2 SizeFor(const DisplayOptions& options) {
  if (!options.size) return options.offscreen ? kUsualSize : FittedToDesktop();
  // The stand-in for tools has no desktop to fit onto, and draws the size asked for.
  return IsOffscreen() ? *options.size : ShrunkToDesktop(*options.size);
}

SDL_Window* Open(const DisplayOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const glm::ivec2 size = SizeFor(options);
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // One that fills the screen is made at its final place and size, and stays hidden until its first picture.
  if (options.fullscreen) {
    SDL_GetDisplayBounds(0, &place);
    flags |= SDL_WINDOW_HIDDEN;
    // Asked through SDL, an X window manager would see a change of size to wait for, and none would come.
    if (!IsX()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  KeepXFailures();
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3.0");
  if (options.fullscreen && IsX()) MarkXFullscreen(window);
  return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach a display");

  // With no display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot reach a display (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const DisplayOptions& options)
    : video(options.offscreen),
      window(Open(options), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      isOffscreen(IsOffscreen()),
      isHidden((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_HIDDEN) != 0) {
  if (!context) Fail("cannot start OpenGL ES 3.0");
  StopKeepingXFailures();
  SDL_GL_SetSwapInterval(0);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

// One that is not shown yet is to draw its first picture, whatever SDL says of it.
bool Window::IsMinimised() const { return !isHidden && (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::SetIcon(Picture icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 0,
                                                            icon.width * Picture::kChannels, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() {
  if (std::exchange(isHidden, false)) SDL_ShowWindow(window.get());
  SDL_GL_SwapWindow(window.get());
  // Nothing else waits for a picture that nobody sees, and its frame would seem to cost nothing.
  if (isOffscreen) glFinish();
}

}  // namespace engine
