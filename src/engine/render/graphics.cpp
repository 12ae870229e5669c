/*
 * Holds the display settings and passes requests between the game and whatever shows it. The
 * functions are static, but their values live in one GraphicsState reached through State, where
 * setters and getters meet. Scale, quality and frame rate are brought into range as they are
 * stored, so readers need not check them; the canvas size is kept as given.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <utility>

#include "engine/scene/state.h"

namespace engine {
namespace {

constexpr float kSmallestRenderScale = 0.1f;
constexpr int kDefaultFrameRate = 30;

struct GraphicsState {
  Vec2 canvasSize = Graphics::kUsualCanvas;
  float renderScale = 1;
  int qualityLevel = Graphics::kBestQuality;
  int targetFrameRate = kDefaultFrameRate;
  bool keepsScreenAwake = false;
  bool isWorldExpectedSoon = false;
  std::function<Picture(bool)> captureSource;
};

}  // namespace

Vec2 Graphics::CanvasSize() { return State<GraphicsState>().canvasSize; }
void Graphics::SetCanvasSize(Vec2 size) { State<GraphicsState>().canvasSize = size; }

float Graphics::RenderScale() { return State<GraphicsState>().renderScale; }
void Graphics::SetRenderScale(float scale) {
  // A scale of 0 becomes 0.1, and 3 becomes 1.
  State<GraphicsState>().renderScale = std::clamp(scale, kSmallestRenderScale, 1.0f);
}

int Graphics::QualityLevel() { return State<GraphicsState>().qualityLevel; }
void Graphics::SetQualityLevel(int level) { State<GraphicsState>().qualityLevel = std::clamp(level, 0, kBestQuality); }

int Graphics::TargetFrameRate() { return State<GraphicsState>().targetFrameRate; }
void Graphics::SetTargetFrameRate(int framesPerSecond) {
  State<GraphicsState>().targetFrameRate = std::max(framesPerSecond, 1);
}

bool Graphics::KeepsScreenAwake() { return State<GraphicsState>().keepsScreenAwake; }
void Graphics::SetKeepsScreenAwake(bool keepsAwake) { State<GraphicsState>().keepsScreenAwake = keepsAwake; }

void Graphics::ExpectWorldSoon() { State<GraphicsState>().isWorldExpectedSoon = true; }
// Reading clears the flag, so several calls of ExpectWorldSoon before it count as one.
bool Graphics::TakeWorldExpectedSoon() { return std::exchange(State<GraphicsState>().isWorldExpectedSoon, false); }

Picture Graphics::Capture(bool withInterface) {
  // An empty function counts as no source, so setting one brings back the plain picture, 540 by
  // 960 for the usual canvas.
  if (const auto& source = State<GraphicsState>().captureSource) return source(withInterface);
  const glm::ivec2 size = CanvasSize() * 0.5f;
  return {size.x, size.y};
}

void Graphics::SetCaptureSource(std::function<Picture(bool)> source) {
  State<GraphicsState>().captureSource = std::move(source);
}

}  // namespace engine
