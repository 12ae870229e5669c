#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/scene/state.h"

namespace engine {
namespace {

constexpr float kSmallestRenderScale = 0.1f;

struct GraphicsState {
  Vec2 canvasSize = Graphics::kUsualCanvas;
  float renderScale = 1;
  int qualityLevel = Graphics::kBestQuality;
  std::function<Picture(bool)> captureSource;
};

}  // namespace

Vec2 Graphics::CanvasSize() { return State<GraphicsState>().canvasSize; }
void Graphics::SetCanvasSize(Vec2 size) { State<GraphicsState>().canvasSize = size; }

float Graphics::RenderScale() { return State<GraphicsState>().renderScale; }
void Graphics::SetRenderScale(float scale) {
  State<GraphicsState>().renderScale = std::clamp(scale, kSmallestRenderScale, 1.0f);
}

int Graphics::QualityLevel() { return State<GraphicsState>().qualityLevel; }
void Graphics::SetQualityLevel(int level) { State<GraphicsState>().qualityLevel = std::clamp(level, 0, kBestQuality); }

Picture Graphics::Capture(bool withInterface) {
  if (const auto& source = State<GraphicsState>().captureSource) return source(withInterface);
  const glm::ivec2 size = CanvasSize() * 0.5f;
  return {size.x, size.y};
}

void Graphics::SetCaptureSource(std::function<Picture(bool)> source) {
  State<GraphicsState>().captureSource = std::move(source);
}

}  // namespace engine
