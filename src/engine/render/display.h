#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/vectors.h"
#include "engine/render/picture.h"

namespace engine {

class Painter;
class Renderer;
class Sprite;
class Window;

struct DisplayOptions {
  std::string title{};
  /// None is a portrait window fitted to the desktop. One that the desktop cannot hold is made smaller in the same
  /// shape, and the canvas keeps the shape asked for.
  std::optional<glm::ivec2> size{};
  bool fullscreen = false;
  /// Draws the same pixels with no window, for tools and tests.
  bool offscreen = false;
};

/// Reads a size such as "540x960". Throws for anything else, and for a size too small or too large to use.
glm::ivec2 ParseWindowSize(std::string_view text);

/// The window and all that draws into it. It shows the running application, and may outlive one to show the next:
/// call `Attach` for each, before its scene is loaded.
class Display {
 public:
  /// Throws, with one line for the player, when there is no display or no GL.
  explicit Display(const DisplayOptions& options);
  ~Display();

  /// Forgets the previous application's pictures and lets the running one capture the screen.
  void Attach();
  void SetIcon(const Sprite& icon);

  /// Draws the world and the interface and shows them. Does nothing while minimised or while nothing has changed, and
  /// leaves the last picture up a frame longer while pictures that the new one needs are still being made.
  void Draw();
  /// Whether a picture has been shown since the window opened.
  bool HasShown() const { return hasShown; }
  /// Makes the next `Draw` show a picture even if nothing has changed, as after the window was uncovered.
  void Invalidate();
  /// Draws a frame and returns it, without the bars around the canvas.
  Picture Capture(bool withInterface = true);

  /// The canvas that suits the shape asked for a window, else the window's first shape: that shape if it is portrait,
  /// else 9 to 16.
  Vec2 CanvasSize() const { return canvasSize; }
  /// From a pointer position in the window, y down, to canvas units, y up.
  Vec2 WindowToCanvas(Vec2 point) const;

 private:
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Vec2 canvasSize;
  bool hasShown = false;
};

}  // namespace engine
