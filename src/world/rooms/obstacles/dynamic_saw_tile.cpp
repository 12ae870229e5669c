/*
 * Lets track pieces find each other by touch and choose their pictures from what they find.
 * SetLevelGenerator switches a piece's feelers on; a feeler that enters another piece turns its
 * own piece and counts as a neighbour for the other. The entered piece also gets its own trigger
 * call, and the two calls may come in either order, so triggeredCount decides which picture stays.
 */
#include "world/rooms/obstacles/dynamic_saw_tile.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/log.h"

namespace Scripts {
namespace {

constexpr int kNeighboursOfMiddle = 2;

}  // namespace

void DynamicSawTile::Describe(engine::Fields& fields) {
  fields.Required("tileMeshRenderer", tileMeshRenderer);
  fields("collidersToEnable", collidersToEnable);
  fields("endTile", endTile);
  fields("startTile", startTile);
  fields("middleTile", middleTile);
  fields.Action("SetLevelGenerator", this, &DynamicSawTile::SetLevelGenerator);
  fields.Action("SetEndTile", this, &DynamicSawTile::SetEndTile);
}

void DynamicSawTile::SetLevelGenerator() {
  Trace(1);
  for (const auto& feeler : collidersToEnable) {
    if (feeler) feeler->SetActive(true);
  }
}

void DynamicSawTile::OnTriggerEnter(engine::Collider&) {
  // Whatever collider enters has this effect; its kind is not tested.
  Trace(2);
  // The feeler that enters may have been heard first.
  if (triggeredCount < kNeighboursOfMiddle) tileMeshRenderer->SetSprite(startTile);
  // Once touched, the piece stops searching, so its own feelers go.
  for (const auto& feeler : collidersToEnable) {
    if (feeler) feeler->Destroy();
  }
}

void DynamicSawTile::SetTile(const engine::Vec3& angles) const {
  tileMeshRenderer->Owner().SetLocalEulerAngles(angles);
}

void DynamicSawTile::SetMiddleTile() {
  Trace(3);
  // The first neighbour changes only the count; the second brings the middle picture, which a
  // later touch cannot replace with the start one.
  if (++triggeredCount >= kNeighboursOfMiddle) tileMeshRenderer->SetSprite(middleTile);
}

void DynamicSawTile::SetEndTile() {
  tileMeshRenderer->SetSprite(endTile);
  // The picture lies on the floor, so the axis that it faces along is the upright one.
  SetTile(tileMeshRenderer->Owner().LocalEulerAngles() - engine::kUp * 180.0f);
}

void DynamicSawTile::Trace(int step) const {
  const engine::Vec3 place = Owner().Position();
  // Step 1 is feelers out, 2 is touched, 3 is a neighbour counted.
  engine::Log::Info("({:.1f}, {:.1f}, {:.1f}) - {}", place.x, place.y, place.z, step);
}

void SawTileTrigger::Describe(engine::Fields& fields) {
  fields.Required("sawTile", sawTile);
  fields("zEulerAngle", zEulerAngle);
}

void SawTileTrigger::OnTriggerEnter(engine::Collider& other) {
  auto* neighbour = other.Owner().Get<DynamicSawTile>();
  // Colliders whose owner is not a track piece are ignored.
  if (!neighbour) return;
  sawTile->SetTile(zEulerAngle);
  neighbour->SetMiddleTile();
}

}  // namespace Scripts
