#include "engine/render/gl/camera_pass.h"

#include "engine/render/gl/draw_kit.h"

namespace engine {

const RenderTarget& CameraPass::Draw(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize, bool smooth) {
  if (!target || target->Size() != pixelSize) {
    target.emplace(pixelSize);
    samples.reset();
  }
  if (smooth && !samples) samples.emplace(pixelSize);

  const bool hasScenery = !sight.scenery.empty();
  if (hasScenery) scenery.Update(kit, sight, pixelSize);
  smooth ? samples->Bind() : target->Bind();
  hasScenery ? scenery.Draw(kit) : Clear(sight.background);

  kit.Paint(sight.view, {0, 0}, pixelSize, true, [&](Painter& painter) { sight.Paint(painter, DrawStage::Ground); });
  kit.meshes.DrawFigures(sight.figures, sight.view);
  if (smooth) samples->ResolveInto(*target);
  target->Bind();
  return *target;
}

}  // namespace engine
