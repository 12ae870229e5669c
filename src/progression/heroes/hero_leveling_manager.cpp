/*
 * Holds the heroes in memory and their progress in the save. Initialize builds the list from the
 * settings assets, brings the stored levels into range and confirms the selection; the other
 * methods rely on it having run. Levels, selection and crystals are read from the save on each
 * call, so a change shows at once without a cache to refresh. Hero objects are passed by copy and
 * matched to their level by HeroIndex.
 */
#include "progression/heroes/hero_leveling_manager.h"

#include <algorithm>

#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/log.h"
#include "engine/storage/save_file.h"
#include "progression/items/level_price_settings.h"

namespace Scripts {
namespace {

using engine::SaveFile;

// These keys name data in players' saves; a renamed key would start again from its default.
constexpr char kLevelsKey[] = "HeroesLevels";
constexpr char kSelectedKey[] = "SelectHeroIndex";
constexpr char kCrystalsKey[] = "CrystalsCount";

/// An entry for each hero: its index in x, its level in y.
using Levels = std::vector<engine::Vec2>;

struct HeroesState {
  std::vector<Hero> heroes;
  engine::Ref<HeroLevelUpgradeSettings> heroLevelUpgradeSettings;
};
HeroesState& Self() { return engine::State<HeroesState>(); }

// The base stats are copied twice, into the values used for play and into the Base fields, so the
// former can change while the latter keep the settings' numbers.
Hero HeroOf(const HeroSettings& settings) {
  return {.Name = settings.name,
          .UltimateIcon = settings.ultimateIcon,
          .UltimateDescription = settings.ultimateDescriprtion,
          .Damage = settings.baseDamage,
          .HitPoints = settings.baseHitPoints,
          .HeroIndex = settings.heroIndex,
          .HeroTemplate = settings.heroTemplate,
          .PreviewIcon = settings.previewIcon,
          .DamageMultiplier = settings.damageMultiplier,
          .HitPointsMultiplier = settings.hitPointsMultiplier,
          .BaseDamage = settings.baseDamage,
          .BaseHitPoints = settings.baseHitPoints,
          .HeroBonusValues = settings.bonusValuesList};
}

// Points into the hero list, so it is valid until that list is changed. A save without a selection
// means index 0; null means that no hero has the saved index.
const Hero* FindSelected() {
  const auto hero = std::ranges::find(Self().heroes, SaveFile::Load(kSelectedKey, 0), &Hero::HeroIndex);
  return hero == Self().heroes.end() ? nullptr : &*hero;
}

// Comparing floats for equality works here because whole numbers of this size are exact in a
// float.
engine::Vec2* FindEntry(Levels& levels, const Hero& hero) {
  const auto entry = std::ranges::find_if(levels, [&](engine::Vec2 pair) { return pair.x == float(hero.HeroIndex); });
  return entry == levels.end() ? nullptr : &*entry;
}

/// Adds to a hero's stored level, giving the hero an entry if it has none.
void AddLevels(const Hero& hero, int count) {
  Levels levels = SaveFile::Load<Levels>(kLevelsKey);
  if (!FindEntry(levels, hero)) levels.emplace_back(hero.HeroIndex, 0);
  // Looked up again, because adding an entry may move the vector's storage and leave an earlier
  // pointer dangling.
  FindEntry(levels, hero)->y += float(count);
  SaveFile::Save(kLevelsKey, levels);
}

/// A hero's levels end with the table of their prices.
void KeepLevelsWithinTheTable() {
  Levels levels = SaveFile::Load<Levels>(kLevelsKey);
  // Level n pays with row n, so a table of 10 rows allows the stored levels 0 to 10, the last of
  // them without a further price.
  const auto highest = float(Self().heroLevelUpgradeSettings->priceSettings.size());
  for (engine::Vec2& entry : levels) entry.y = SaveFile::Within(kLevelsKey, entry.y, 0.0f, highest);
  SaveFile::Save(kLevelsKey, levels);
}

}  // namespace

// The order matters: the price table must be loaded before levels are limited by it, and the
// heroes before they get entries. Heroes are appended, so a second call would list them twice.
void HeroLevelingManager::Initialize() {
  Self().heroLevelUpgradeSettings = engine::Assets::Load<Scripts::HeroLevelUpgradeSettings>(
      "Heroes/Hero Level Upgrade Settings/HeroLevelUpgradeSettings");
  for (const auto& settings : engine::Assets::LoadAll<HeroSettings>("Heroes")) Heroes().push_back(HeroOf(*settings));
  // SelectHero uses HeroIndex as a position, so the list must be in index order.
  std::ranges::stable_sort(Heroes(), {}, &Hero::HeroIndex);
  KeepLevelsWithinTheTable();
  // Adding 0 changes no level but gives each hero an entry, which GetHeroLevel expects to find.
  for (const Hero& hero : Heroes()) AddLevels(hero, 0);
  if (FindSelected()) SelectHero(SelectedHero());
}

std::vector<Hero>& HeroLevelingManager::Heroes() { return Self().heroes; }

// Falls back to the first hero if the saved index matches none; an empty list makes at() throw.
Hero HeroLevelingManager::SelectedHero() {
  const Hero* hero = FindSelected();
  return hero ? *hero : Heroes().at(0);
}

// Replaces the listed hero with the one passed in, so changed values are taken over too. The
// indexes must run from 0 without gaps; one beyond the list throws before anything is saved. The
// event goes last, so listeners already read the new selection.
void HeroLevelingManager::SelectHero(const Hero& selectedHero) {
  Heroes().at(selectedHero.HeroIndex) = selectedHero;
  SaveFile::Save(kSelectedKey, selectedHero.HeroIndex);
  PubSubManager::Publish<HeroChangeEvent>();
}

// Damage 20 with a multiplier of 3 at stored level 4 gives 32. Hero bonuses are not part of this.
float HeroLevelingManager::HeroDamage() {
  const Hero hero = SelectedHero();
  return hero.Damage + hero.DamageMultiplier * float(GetHeroLevel(hero));
}

float HeroLevelingManager::HeroHitPoints() {
  const Hero hero = SelectedHero();
  return hero.HitPoints + hero.HitPointsMultiplier * float(GetHeroLevel(hero));
}

int HeroLevelingManager::GetHeroLevel(const Hero& hero) {
  Levels levels = SaveFile::Load<Levels>(kLevelsKey);
  if (const engine::Vec2* entry = FindEntry(levels, hero)) return int(entry->y);
  engine::Log::Info("Error, need fix");
  return 0;
}

void HeroLevelingManager::RaiseHeroLevel(const Hero& hero) { AddLevels(hero, 1); }

const HeroLevelUpgradeSettings& HeroLevelingManager::HeroLevelUpgradeSettings() {
  return *Self().heroLevelUpgradeSettings;
}

void HeroLevelingManager::PaymentForHeroLevelUp(float needCoinsForLevelUp, int needCrystalsForLevelUp) {
  SetCrystals(-needCrystalsForLevelUp);
  GameCurrencyManager::Add(-needCoinsForLevelUp);
}

int HeroLevelingManager::CrystalsCount() { return SaveFile::LoadCount(kCrystalsKey); }

// Adds to the stored count and does not replace it: with 12 stored, -5 leaves 7.
void HeroLevelingManager::SetCrystals(int crystals) { SaveFile::Save(kCrystalsKey, CrystalsCount() + crystals); }

}  // namespace Scripts
