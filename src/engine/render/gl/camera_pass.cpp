/*
 * Builds a camera's solid picture from back to front: kept scenery or a plain background, then
 * ground drawings, then figures. With smoothing, the figures pass through a multisampled target,
 * but only in the patches around them. `Prepare` does part of the same work ahead of time.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/render/gl/draw_kit.h"

namespace engine {

const RenderTarget& CameraPass::Draw(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize, bool smooth) {
  MakeTargets(pixelSize, smooth);

  const bool hasScenery = !sight.scenery.empty();
  if (hasScenery) scenery.Update(kit, sight, pixelSize);
  // Bound after the scenery's update, so that the drawing below lands here whatever the update
  // left bound.
  target->Bind();
  hasScenery ? scenery.Draw(kit) : Clear(sight.background);

  kit.Paint(sight.view, {0, 0}, pixelSize, true, [&](Painter& painter) { sight.Paint(painter, DrawStage::Ground); });
  smooth ? DrawSmoothFigures(kit, sight) : kit.meshes.DrawFigures(sight.figures, sight.view);
  // Smoothing binds the multisampled target, so this one is bound again for the caller.
  target->Bind();
  return *target;
}

bool CameraPass::Prepare(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize, bool smooth) {
  // Targets that have to be made are enough for one frame.
  if (MakeTargets(pixelSize, smooth)) return true;
  return !sight.scenery.empty() && scenery.Prepare(kit, sight, pixelSize);
}

bool CameraPass::MakeTargets(glm::ivec2 pixelSize, bool smooth) {
  // Worked out first, because the lines below change what it looks at.
  const bool isNew = !target || target->Size() != pixelSize || (smooth && !samples);
  if (!target || target->Size() != pixelSize) {
    target.emplace(pixelSize);
    // Samples must match the target's size to be resolved into it.
    samples.reset();
  }
  if (smooth && !samples) samples.emplace(pixelSize);
  return isNew;
}

// The finished background is copied under the figures first, so that their edges blend with it
// when the samples are resolved back.
void CameraPass::DrawSmoothFigures(DrawKit& kit, const Sight& sight) {
  const std::vector<Patch> patches = figurePatches.Around(sight.figures, sight.view, target->Size());
  samples->Bind();
  glEnable(GL_SCISSOR_TEST);
  for (const Patch& patch : patches) {
    // A pixel more all round, for drivers that cut through the samples of the outermost ones.
    glScissor(patch.begin.x - 1, patch.begin.y - 1, patch.Size().x + 2, patch.Size().y + 2);
    kit.copier.Copy(*target, {0, 0}, target->Size());
  }
  glDisable(GL_SCISSOR_TEST);
  kit.meshes.DrawFigures(sight.figures, sight.view);
  for (const Patch& patch : patches) samples->ResolveInto(*target, patch.begin, patch.end);
}

}  // namespace engine
