#pragma once

namespace Scripts {

/// What a colour of a room's map can stand for.
enum class MapObjectType {
  EnemySpawnPoint,
  Block,
  WaterBlock,
  StaticTurret,
  DynamicTurret,
  StaticSaw,
  DynamicSaw,
  StaticSpikes,
  DynamicSpikes,
  TntBarrel,
  Grass,
  Fence,
};

}  // namespace Scripts
