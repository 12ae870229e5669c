#include "progression/offline/offline_earnings.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/currency/game_currency_manager.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"
#include "screens/settings/game_settings_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;

constexpr char kOldTimeKey[] = "OldTime";
constexpr char kMinutesKey[] = "MinutesBeforeUpdate";
constexpr char kCountsKey[] = "ItemCounts";
constexpr float kMaterialsPerHourAndLevel = 0.72f;

engine::DateTime OldTime() { return SaveFile::Load(kOldTimeKey, engine::Clock::Now()); }

/// A stored list that is too short is filled up with zeros. The materials are only ever counted up from 0.
OfflineEarnings::Counts LoadCounts() {
  OfflineEarnings::Counts counts{};
  const auto stored = SaveFile::Load<std::vector<int>>(kCountsKey);
  std::copy_n(stored.begin(), std::min(stored.size(), counts.size()), counts.begin());
  for (int& materials : std::span(counts).subspan(1)) {
    materials = SaveFile::Within(kCountsKey, materials, 0, SaveFile::kMostCount);
  }
  return counts;
}

}  // namespace

void OfflineEarnings::Begin() { SaveFile::Save(kOldTimeKey, OldTime()); }

engine::TimeSpan OfflineEarnings::Elapsed() { return engine::Clock::Now() - OldTime(); }

int OfflineEarnings::SecondsToWait() {
  // In 64 bits, as a downloaded wait less a clock set far back could overflow an int.
  const std::int64_t wait =
      std::int64_t(GameSettingsManager::TimeRewardMin()) - engine::TruncateToInt(Elapsed().TotalSeconds());
  return engine::TruncateToInt(double(wait));
}

OfflineEarnings::Counts OfflineEarnings::Accrue() {
  const Talent& luck = *TalentsManager::GetTalentStatsByType(TalentType::Luck);
  const int minutes = std::min(engine::TruncateToInt(Elapsed().TotalMinutes()), kLongestHours * 60);
  // In a double, as a clock set far back stores the fewest minutes that an int holds.
  const int newMinutes = engine::TruncateToInt(double(minutes) - SaveFile::Load(kMinutesKey, 0));
  SaveFile::Save(kMinutesKey, minutes);

  Counts counts = LoadCounts();
  counts[0] = engine::TruncateToInt(float(counts[0]) + luck.GetTalentValue() * float(newMinutes));
  const int materials =
      engine::TruncateToInt(float(minutes) / 60 * kMaterialsPerHourAndLevel * float(luck.TalentLevel));
  for (int held = counts[1] + counts[2] + counts[3]; held < materials; ++held) {
    ++counts[engine::Random::Range(1, int(counts.size()))];
  }
  SaveFile::Save(kCountsKey, counts);
  return counts;
}

void OfflineEarnings::Collect() {
  const auto [coins, rangeScrolls, meleeScrolls, crystals] = LoadCounts();
  GameCurrencyManager::Add(float(coins));
  InventoryManager::SetScrollCount(rangeScrolls, meleeScrolls);
  HeroLevelingManager::SetCrystals(crystals);
  SaveFile::Save(kOldTimeKey, engine::Clock::Now());
  SaveFile::Save(kMinutesKey, 0);
  SaveFile::Save(kCountsKey, Counts{});
}

}  // namespace Scripts
