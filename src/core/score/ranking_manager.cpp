/*
 * Tracks points and the rank they have reached, and saves both. Raising the points drives the
 * climb: each target met moves the index up by one and publishes an event, until an unmet target
 * or the last rank ends it.
 */
#include "core/score/ranking_manager.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "engine/assets/assets.h"
#include "engine/storage/save_file.h"

namespace Palvanteer {
namespace {

constexpr char kPointsKey[] = "TMP_CRP";
constexpr char kIndexKey[] = "TMP_CRI";

struct RankingState {
  std::vector<engine::Ref<RankSettings>> ranks;
  int currentRankPoints = 0;
  int currentRankIndex = 0;
};
RankingState& Self() { return engine::State<RankingState>(); }

// The lower bound is applied last, so an empty list gives 0 rather than -1. With 3 ranks, 5
// becomes 2.
int Clamped(int index) { return std::max(0, std::min(index, RankingManager::RanksCount() - 1)); }

}  // namespace

void RankingManager::Initialize() {
  // Must come first, since the number of ranks limits the index.
  Self().ranks = engine::Assets::LoadAll<RankSettings>("Ranking System");
  SetCurrentRankPoints(engine::SaveFile::Load(kPointsKey, 0));
  SetCurrentRankIndex(engine::SaveFile::Load(kIndexKey, 0));
}

int RankingManager::CurrentRankPoints() { return Self().currentRankPoints; }

void RankingManager::SetCurrentRankPoints(int value) {
  if (value < CurrentRankPoints()) return;
  if (value > CurrentRankPoints()) engine::SaveFile::Save(kPointsKey, value);
  Self().currentRankPoints = value;
  // With targets 10, 30 and 60, going from 0 to 35 points publishes ranks 1 and 2. The index moves
  // before each event, so listeners find the new rank.
  while (IsRankIncrement()) {
    SetCurrentRankIndex(CurrentRankIndex() + 1);
    PubSubManager::Publish(RankUpEvent{CurrentRankSettings()});
  }
}

int RankingManager::CurrentRankIndex() { return Self().currentRankIndex; }

void RankingManager::SetCurrentRankIndex(int value) {
  Self().currentRankIndex = Clamped(value);
  engine::SaveFile::Save(kIndexKey, CurrentRankIndex());
}

engine::Ref<RankSettings> RankingManager::GetRankSettingsByIndex(int index) {
  return Self().ranks.empty() ? nullptr : Self().ranks[Clamped(index)];
}

int RankingManager::RanksCount() { return int(Self().ranks.size()); }

bool RankingManager::IsRankIncrement() {
  // The first test also covers an empty list, where there are no settings to read.
  return !CurrentRankIsLastRank() && CurrentRankPoints() >= CurrentRankSettings()->targetPoints;
}

float RankingManager::CurrentRankCompletionRate() {
  if (CurrentRankIsLastRank()) return 1;
  const int start = CurrentRankIndex() == 0 ? 0 : GetRankSettingsByIndex(CurrentRankIndex() - 1)->targetPoints;
  // Between targets 10 and 30, 15 points give 5 / 20, or 0.25.
  return float(CurrentRankPoints() - start) / float(CurrentRankSettings()->targetPoints - start);
}

float RankingManager::RanksTotalCompletionRate() {
  // Counts ranks already left, so the last of 3 gives 2 / 3, not 1.
  return float(CurrentRankIndex()) / float(std::max(RanksCount(), 1));
}

}  // namespace Palvanteer
