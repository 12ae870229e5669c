/*
 * Registers the enemies, locations and rooms of the game world with the caller's registry. The
 * calls follow the folders under world, from enemy attacks, bosses and movements through location
 * settings to the parts of a room. Many headers declare related classes together, so a folder's
 * class count can exceed its header count. When a class is added to an existing header, no include
 * changes and only the list here shows whether it was registered.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "world/enemies/attacks/beam_aim_line.h"
#include "world/enemies/attacks/enemy_contact_damage_area.h"
#include "world/enemies/attacks/melee_attacks.h"
#include "world/enemies/attacks/modified_melee_attack.h"
#include "world/enemies/attacks/range_attack.h"
#include "world/enemies/attacks/shoot_aim_line.h"
#include "world/enemies/attacks/shoot_attacks.h"
#include "world/enemies/attacks/summon_enemies.h"
#include "world/enemies/attacks/top_down_attacks.h"
#include "world/enemies/bosses/boss_behaviour_change.h"
#include "world/enemies/bosses/divide_enemy.h"
#include "world/enemies/enemy_animation_call_back.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_preset.h"
#include "world/enemies/movements/follow_movements.h"
#include "world/enemies/movements/jump_movements.h"
#include "world/enemies/movements/teleport_movement.h"
#include "world/enemies/movements/wander_movements.h"
#include "world/locations/level_environment_settings.h"
#include "world/locations/location_preset.h"
#include "world/locations/location_rewards_settings.h"
#include "world/locations/monster_spawn_setting.h"
#include "world/rooms/figures/npc_animation.h"
#include "world/rooms/figures/npc_behaviour.h"
#include "world/rooms/obstacles/barrel_explosion_effect.h"
#include "world/rooms/obstacles/dynamic_saw_tile.h"
#include "world/rooms/obstacles/dynamic_spikes.h"
#include "world/rooms/obstacles/dynamic_turret.h"
#include "world/rooms/obstacles/static_saw.h"
#include "world/rooms/obstacles/static_spikes.h"
#include "world/rooms/obstacles/static_turret.h"
#include "world/rooms/obstacles/tnt_barrel.h"
#include "world/rooms/projectiles/damage_area_indicator.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"
#include "world/rooms/projectiles/explosion_area.h"
#include "world/rooms/projectiles/falling_bullet_behaviour.h"
#include "world/rooms/projectiles/melee_damage_area.h"
#include "world/rooms/projectiles/parabola_bullet.h"
#include "world/rooms/projectiles/turning_bullets.h"
#include "world/rooms/room_map_load_manager.h"
#include "world/rooms/shell/location_decorations.h"
#include "world/rooms/shell/location_object.h"
#include "world/rooms/shell/move_next_level.h"
#include "world/rooms/shell/side_border_tile.h"
#include "world/rooms/shell/turn_around_script.h"
#include "world/rooms/tiles/block_material_change.h"
#include "world/rooms/tiles/block_shadow_controller.h"
#include "world/rooms/tiles/side_triggers.h"
#include "world/rooms/tiles/water_tile_atlas.h"
#include "world/rooms/tiles/water_tile_controller.h"

namespace Scripts {

// Fills the registry it is given and returns nothing; all ten calls of this function act on that
// same object.
void AddWorldTypes(engine::TypeRegistry& types) {
  // Sixteen classes from nine attack headers. DamageArea here is separate from MeleeDamageArea and
  // DamageAreaIndicator, which are listed with the projectiles.
  types.Add<BeamAimLine, EnemyContactDamageArea, MeleeAttack, BiteAttack, HitAttack, ChargeAttack, DamageArea,
            ModifiedMeleeAttack, RangeAttack, ShootAimLine, ShootWithAiming, ShootWithoutAiming, ShootLoop,
            SummonEnemies, TopDownPlayerAreaAttack, TopDownRandomAreaAttack>();
  types.Add<BossBehaviourChange, DivideEnemy>();
  // These four come from the enemies folder itself, not from its attacks, bosses or movements
  // subfolders.
  types.Add<EnemyAnimationCallBack, EnemyController, EnemyHealthBar, EnemyPreset>();
  // Ten movement classes from four headers. EnemyMovement is listed as an entry of its own next to
  // the more specific movements.
  types.Add<EnemyMovement, FollowMovement, FollowChargeMovement, FollowFlyMovement, FollowJumpMovement, RdJumpMovement,
            TeleportMovement, RandomDirectionMovement, RandomDirectionFlyMovement, RicochetMovement>();
  types.Add<LevelEnvironmentSettings, LocationPreset, LocationRewardsSettings, MonsterSpawnSetting>();
  types.Add<NPCAnimation, NpcBehaviour>();
  // Ten classes from eight obstacle headers; the two without a header of their own name are
  // SawTileTrigger and StaticTurretTrigger. The static and dynamic forms of saw, spikes and turret
  // are separate classes, so each form has its entry.
  types.Add<BarrelExplosionEffect, DynamicSawTile, SawTileTrigger, DynamicSpikes, DynamicTurret, StaticSaw,
            StaticSpikes, StaticTurret, StaticTurretTrigger, TntBarrel>();
  // Eight classes from seven headers: RotatingBullet and SpiralBullet have no header of their own
  // name, while turning_bullets.h has no class of its name in the list.
  types.Add<DamageAreaIndicator, EnemyBulletBehaviour, ExplosionArea, FallingBulletBehaviour, MeleeDamageArea,
            ParabolaBullet, RotatingBullet, SpiralBullet>();
  // The only class whose header lies directly in world/rooms, hence a call to itself.
  types.Add<RoomMapLoadManager>();
  types.Add<LocationDecorations, LocationObject, MoveNextLevel, SideBorderTile, TurnAroundScript>();
  // Water and block tiles each have their own side trigger class, for which the one header
  // side_triggers.h is included.
  types.Add<BlockMaterialChange, BlockShadowController, WaterSideTrigger, BlockSideTrigger, WaterTileAtlas,
            WaterTileController>();
}

}  // namespace Scripts
