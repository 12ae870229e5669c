/*
 * Ties the window to the renderer and maps between window pixels and canvas units. The canvas
 * shape is settled once, at construction, and `Letterbox` then fits it into whatever size the
 * window has, for drawing, capturing and the pointer alike. `Attach` makes the renderer, so it
 * must come before `Draw`, `Invalidate` and `Capture`.
 */
#include "engine/render/display.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/render/gl/renderer.h"
#include "engine/render/gl/window.h"
#include "engine/render/graphics.h"
#include "engine/render/svg_rasteriser.h"

namespace engine {
namespace {

/// Heights in widths: the shapes of the screens that the interface is laid out for.
constexpr float kSquattestShape = 4.0f / 3;
constexpr float kTallestShape = 2.2f;
constexpr int kShortestSide = 120;
constexpr int kLongestSide = 7680;
constexpr int kIconSide = 96;

// The width is fixed and only the height follows the window: 500 by 1000 has the shape 2, so the
// canvas is twice as high as it is wide.
Vec2 CanvasFor(Vec2 windowSize) {
  if (windowSize.x >= windowSize.y) return Graphics::kUsualCanvas;
  const float shape = std::clamp(windowSize.y / windowSize.x, kSquattestShape, kTallestShape);
  return {Graphics::kUsualCanvas.x, std::round(Graphics::kUsualCanvas.x * shape)};
}

// The smaller ratio decides, so the whole canvas fits, with equal bars on two sides. A canvas of
// 900x1600 in a window of 1000x1600 keeps its size and starts at x = 50. A side is at least 1
// pixel, however small the window.
Viewport Letterbox(Vec2 canvasSize, glm::ivec2 windowSize) {
  const Vec2 fit = Vec2(windowSize) / canvasSize;
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(canvasSize * std::min(fit.x, fit.y))), 1);
  return {(windowSize - size) / 2, size};
}

}  // namespace

glm::ivec2 ParseWindowSize(std::string_view text) {
  const auto side = [&](std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The digits must reach the end of the text, so "540px" is refused, as is a second "x".
    if (error == std::errc() && end == digits.end() && value >= kShortestSide && value <= kLongestSide) return value;
    throw std::invalid_argument(
        fmt::format("'{}' is not a size: give WIDTHxHEIGHT, each from {} to {}", text, kShortestSide, kLongestSide));
  };
  const std::size_t cross = text.find('x');
  // Without an "x", `cross + 1` would wrap to 0 and the whole text would be read again as the
  // height.
  return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

Display::Display(const DisplayOptions& options)
    : window(std::make_unique<Window>(options)),
      // A fitted window's whole pixels hold its shape only roughly; the layout keeps the one asked for.
      canvasSize(CanvasFor(options.size && !options.fullscreen ? Vec2(*options.size) : Vec2(window->Size()))) {
  // In a launch that happens while the content is being read.
  Renderer::PrepareDriver();
}

Display::~Display() = default;

void Display::Attach() {
  // The old renderer goes first, so that two never exist at once.
  renderer.reset();
  renderer = std::make_unique<Renderer>();
  Graphics::SetCanvasSize(canvasSize);
  Graphics::SetCaptureSource([this](bool withInterface) { return Capture(withInterface); });
}

void Display::SetIcon(const Sprite& icon) { window->SetIcon(Rasterise(icon, glm::ivec2(kIconSide))); }

void Display::Draw() {
  // Invalidated, so that the first `Draw` after the window is restored is not skipped as
  // unchanged.
  if (window->IsMinimised()) return Invalidate();
  if (!renderer->Draw(Letterbox(Graphics::CanvasSize(), window->PixelSize()), true, true)) return;
  window->Present();
  hasShown = true;
}

void Display::Invalidate() { renderer->Invalidate(); }

Picture Display::Capture(bool withInterface) {
  const Viewport viewport = Letterbox(Graphics::CanvasSize(), window->PixelSize());
  Invalidate();
  renderer->Draw(viewport, withInterface);
  // The frame just drawn may lack the interface and was not presented, so the next `Draw` must not
  // take it for the current picture.
  Invalidate();

  Picture picture(viewport.size.x, viewport.size.y);
  glReadPixels(viewport.origin.x, viewport.origin.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  // GL returns the bottom row first. Rows are swapped in pairs, and the middle one of an odd
  // height stays.
  for (int y = 0; y < picture.height / 2; ++y) {
    std::swap_ranges(picture.At(0, y), picture.At(0, y + 1), picture.At(0, picture.height - 1 - y));
  }
  return picture;
}

Vec2 Display::WindowToCanvas(Vec2 point) const {
  // Pointer positions are measured against the window's size, not its pixels. A point on a bar
  // lands outside the canvas.
  const Viewport viewport = Letterbox(canvasSize, window->Size());
  const Vec2 fromBottom(point.x, window->Size().y - point.y);
  return (fromBottom - Vec2(viewport.origin)) / Vec2(viewport.size) * canvasSize;
}

}  // namespace engine
