/*
 * Loads every upgrade asset into a list kept in engine state, then initialises each one, provided
 * that no two have the same save key.
 */
#include "core/upgrades/upgrades_manager.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"

namespace Palvanteer {
namespace {

struct UpgradesState {
  std::vector<engine::Ref<UpgradeSettings>> upgrades;
};

}  // namespace

void UpgradesManager::Initialize() {
  engine::State<UpgradesState>().upgrades = engine::Assets::LoadAll<UpgradeSettings>("");

  std::set<std::string> keys;
  for (const auto& upgrade : Upgrades()) keys.insert(upgrade->UpgradeSaveKey());
  // The set drops repeats: keys a, b, b leave two for three upgrades, and 2 < 3 stops here, with
  // the list still filled.
  if (keys.size() < Upgrades().size()) {
    engine::Log::Error("There are duplicate upgrade keys, Upgrades System not initialized");
    return;
  }
  for (const auto& upgrade : Upgrades()) upgrade->InitializeUpgrade();
}

const std::vector<engine::Ref<UpgradeSettings>>& UpgradesManager::Upgrades() {
  return engine::State<UpgradesState>().upgrades;
}

}  // namespace Palvanteer
