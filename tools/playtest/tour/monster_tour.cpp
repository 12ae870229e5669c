#include "core/tags.h"
#include "engine/assets/assets.h"
#include "engine/models/model.h"
#include "playtest/sheet.h"
#include "playtest/tour/album.h"
#include "world/locations/monster_spawn_setting.h"

namespace playtest {
namespace {

constexpr float kCell = 2.6f;
constexpr float kYaw = 165;
/// So that a boss fits its cell.
constexpr float kBossScale = 0.55f;

void ShowFigure(const engine::Object& monster, engine::Vec3 position) {
  const engine::Object& model = monster.GetInChildren<engine::Model>(engine::Inactive::Include)->Owner();
  engine::Object& figure = engine::Instantiate(model, position, engine::FromYaw(kYaw));
  // What hangs on a model belongs to its attacks, which are not there to switch it off.
  for (const auto& child : figure.Children()) child->SetActive(false);
  if (monster.HasTag(Scripts::Tags::EnemyBoss)) figure.SetLocalScale(figure.LocalScale() * kBossScale);
}

}  // namespace

void TourMonsters(Session& session, Album& album) {
  const auto& list = engine::Assets::Load<Scripts::MonsterSpawnSetting>("MonsterSpawnSetting/MonsterSpawnSetting");
  std::vector<Exhibit> exhibits;
  for (const Scripts::MonsterDataCell& monster : list.AllMonsterSettingList()) {
    exhibits.push_back(
        {monster.Name, [&](engine::Vec3 position) { ShowFigure(monster.MonsterTemplate->Root(), position); }});
  }
  LayOutSheet(exhibits, kCell);
  album.Take("Monsters");
  session.Quit();
}

}  // namespace playtest
