#pragma once

#include "engine/assets/template.h"
#include "world/rooms/map_object_type.h"

namespace Scripts {

class WaterTileAtlas;

/// A theme: the shell of a stretch of rooms, and what stands on the cells of their maps.
class LevelEnvironmentSettings : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  /// The first and the last room.
  engine::Vec2 LocationThemeLevelRange() const { return locationThemeLevelRange; }
  /// The shell, with a `LocationObject` on its root.
  const engine::Ref<engine::Template>& LocationObject() const { return locationObject; }
  const engine::Ref<WaterTileAtlas>& WaterAtlas() const { return waterAtlas; }
  /// Null for all but blocks, water, static spikes and fences.
  const engine::Template* MapElementByType(MapObjectType type) const;

 private:
  engine::Vec2 locationThemeLevelRange;
  engine::Ref<engine::Template> locationObject;
  engine::Ref<engine::Template> mainBlock;
  engine::Ref<engine::Template> mainFence;
  engine::Ref<engine::Template> spikes;
  engine::Ref<engine::Template> water;
  engine::Ref<WaterTileAtlas> waterAtlas;
};

}  // namespace Scripts
