#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <chrono>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr Color kBarColor{0.04f, 0.03f, 0.09f, 1};
/// How long a frame waits for the pictures of its interface before it gives way to the next.
constexpr std::chrono::milliseconds kPictureWait{8};
/// A world hidden for no more frames than this, such as by the blink between two rooms, has its scenery made ready
/// meanwhile. One that is hidden for longer, as behind a menu, or that has never been shown, waits until it shows,
/// unless the game says that it shows soon.
constexpr int kFramesOfAMomentHidden = 30;
/// A frame that hides the world goes on making it ready while the next step would end within this. The opening of a
/// run hides a new room for two frames only, and a view of it takes five bands.
constexpr std::chrono::milliseconds kBusiestPreparingFrame{22};
/// A frame without the world, which has not been shown or has been hidden longer than a moment, gives the driver's
/// warm-up a little more if it has used no more than this.
constexpr std::chrono::milliseconds kBusiestWarmingFrame{8};
constexpr std::chrono::milliseconds kWarmupBudget{3};

bool WantsSmoothEdges() { return Graphics::QualityLevel() > 0; }

/// Moves the view so that its corner lies on a whole pixel, which lets the cached scenery be copied without blur.
View SnappedToPixels(View view, glm::ivec2 pixelSize) {
  const float density = pixelSize.x / view.canvasSize.x;
  view.canvasSize.y = pixelSize.y / density;
  const Vec2 half = Vec2(pixelSize) * 0.5f;
  view.center = (glm::round(view.center * (view.zoom * density) - half) + half) / (view.zoom * density);
  return view;
}

/// The size of the world's picture in the window, in pixels.
glm::ivec2 WorldSize(const Viewport& viewport) {
  const float share = std::min(Graphics::CanvasSize().x * Graphics::RenderScale() / viewport.size.x, 1.0f);
  return glm::max(glm::ivec2(Vec2(viewport.size) * share), 1);
}

}  // namespace

void Renderer::PrepareDriver() {
  const glm::ivec2 size(3, 5);
  const RenderTarget target(size);
  const MultisampleTarget samples(size);
  samples.Bind();
  Clear(kBarColor);
  samples.ResolveInto(target, {0, 0}, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Renderer::Draw(const Viewport& viewport, bool withInterface, bool mayKeepLast) {
  const auto began = std::chrono::steady_clock::now();
  kit.pictures.Trim(viewport.size);
  if (kit.pictures.IsFull(viewport.size)) {
    kit.pictures = PictureCache();
    Invalidate();
  }
  interface.Clear();
  Recorded recorded = withInterface ? RecordInterface(viewport) : Recorded();
  // Behind a cover, such as the one that opens a run, the world is made ready while the workers make the pictures,
  // and whether they are in time or not.
  const bool isCovered = recorded.hidesWorld;
  if (isCovered && !TakeWorldNews()) SpendFrameWithoutWorld(true, viewport, began);
  if (!kit.pictures.Finish(interface,
                           mayKeepLast ? began + kPictureWait : std::chrono::steady_clock::time_point::max())) {
    Invalidate();
    if (!isCovered) TakeWorldNews();
    const bool isStill = (recorded.hidesWorld || !Camera::Main()) && insetsDrawn == 0;
    return ShowFirstThatWaited(viewport, isStill);
  }
  firstThatWaited.reset();
  if (recorded.isUnsure) recorded = RecordInterface(viewport);
  const bool worldHidden = recorded.hidesWorld;
  const Camera* camera = worldHidden ? nullptr : Camera::Main();
  if (camera) {
    framesHidden = 0;
  } else if (!isCovered && !TakeWorldNews()) {
    SpendFrameWithoutWorld(worldHidden, viewport, began);
  }

  // Behind a menu, not in a moment between rooms, and before the frame's own drawing, which covers whatever the
  // warm-up left in the window.
  if (!camera && (framesHidden < 0 || framesHidden > kFramesOfAMomentHidden)) WarmUpDriver(began, viewport);

  const bool isStill = !camera && insetsDrawn == 0;
  if (isStill && !interface.runs.empty() && interface == shownInterface) return false;
  isStill ? void(shownInterface = interface) : Invalidate();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!camera || viewport.origin != glm::ivec2(0)) Clear(kBarColor);
  if (camera) DrawWorld(*camera, viewport);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  kit.quads.Draw(interface);
  hasShown = true;
  return true;
}

bool Renderer::ShowFirstThatWaited(const Viewport& viewport, bool isStill) {
  if (hasShown) return false;
  if (!firstThatWaited) {
    if (isStill) firstThatWaited = interface;
    return false;
  }
  if (!kit.pictures.Finish(*firstThatWaited, {})) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Clear(kBarColor);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.x, viewport.size.y);
  kit.quads.Draw(*firstThatWaited);
  firstThatWaited.reset();
  hasShown = true;
  return true;
}

Renderer::Recorded Renderer::RecordInterface(const Viewport& viewport) {
  insetsDrawn = 0;
  const float density = viewport.size.x / Graphics::CanvasSize().x;
  QuadPainter painter(kit.pictures, interface, Graphics::CanvasSize(), viewport.origin, viewport.size,
                      [&](const Camera& camera, glm::ivec2 size) { return DrawInset(camera, size, density); });
  PaintInterface(painter);
  return {painter.IsWorldHidden(), painter.IsUnsure()};
}

void Renderer::DrawWorld(const Camera& camera, const Viewport& viewport) {
  const glm::ivec2 size = WorldSize(viewport);
  const Sight sight = Sight::Of(camera, SnappedToPixels(camera.GetView(), size));
  const RenderTarget& solid = world.Draw(kit, sight, size, WantsSmoothEdges());

  solid.CopyIntoWindow(viewport.origin, viewport.size);
  // Health bars and numbers are among these, so they are drawn at the window's full resolution.
  kit.Paint(sight.view, viewport.origin, viewport.size, false,
            [&](Painter& painter) { sight.Paint(painter, DrawStage::Air); });
}

void Renderer::SpendFrameWithoutWorld(bool worldHidden, const Viewport& viewport,
                                      std::chrono::steady_clock::time_point began) {
  if (framesHidden < 0) return;
  if (framesHidden == 0) hasRehearsed = false;
  framesHidden = std::min(framesHidden + 1, kFramesOfAMomentHidden + 1);
  const Camera* camera = Camera::Main();
  if (!worldHidden || !camera || framesHidden > kFramesOfAMomentHidden) return;
  const glm::ivec2 size = WorldSize(viewport);
  const Sight sight = Sight::Of(*camera, SnappedToPixels(camera->GetView(), size));
  bool hasMadeSome = false;
  for (auto stepBegan = std::chrono::steady_clock::now(); world.Prepare(kit, sight, size, WantsSmoothEdges());) {
    hasMadeSome = true;
    // The next step is taken to last as long as this one.
    const auto now = std::chrono::steady_clock::now();
    if (now + (now - std::exchange(stepBegan, now)) - began > kBusiestPreparingFrame) break;
  }
  // Once the scenery is ready, the whole world is drawn once unseen, so that its first frame finds the driver ready
  // for all of it, from the figures' meshes to the copy into the window. The interface covers it.
  if (!hasMadeSome && !std::exchange(hasRehearsed, true)) DrawWorld(*camera, viewport);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool Renderer::TakeWorldNews() {
  if (!Graphics::TakeWorldExpectedSoon()) return false;
  framesHidden = 0;
  return true;
}

void Renderer::WarmUpDriver(std::chrono::steady_clock::time_point began, const Viewport& viewport) {
  if (!hasShown || isWarm || std::chrono::steady_clock::now() - began > kBusiestWarmingFrame) return;
  if (!warmup) warmup.emplace();
  if (!warmup->IsDone()) return warmup->Step(kit, kWarmupBudget, {WorldSize(viewport), viewport.size});
  // Last, the world's own targets, for which the driver takes a while to find memory.
  world.MakeTargets(WorldSize(viewport), WantsSmoothEdges());
  warmup.reset();
  isWarm = true;
}

GLuint Renderer::DrawInset(const Camera& camera, glm::ivec2 pixelSize, float density) {
  if (insetsDrawn == insets.size()) insets.emplace_back();
  const Sight sight = Sight::Of(camera, SnappedToPixels(camera.GetView(Vec2(pixelSize) / density), pixelSize));
  const RenderTarget& target = insets[insetsDrawn++].Draw(kit, sight, pixelSize, WantsSmoothEdges());
  kit.Paint(sight.view, {0, 0}, pixelSize, false, [&](Painter& painter) { sight.Paint(painter, DrawStage::Air); });
  return target.ColorTexture();
}

}  // namespace engine
