/*
 * Measures an absence from a departure time that is saved when the game loses focus or pauses, and
 * read back at launch or return. A component forwards those callbacks to `OnGoToOffline` and
 * `CheckOfflineThreshold`, which store their results before they publish. The settings must be
 * loaded before the first check, which reads both limits.
 */
#include "core/offline/offline_manager.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "core/offline/offline_settings.h"
#include "core/start_up/template_manager.h"
#include "engine/assets/assets.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "hero/run/player_level_manager.h"

namespace Palvanteer {
namespace {

constexpr char kLastTimeOnlineKey[] = "TMP_LTO";

struct OfflineState {
  engine::Ref<OfflineSettings> settings;
  float offlineTime = 0;
  bool isOfflineThresholdPassed = false;
};
OfflineState& Self() { return engine::State<OfflineState>(); }

/// Tells the manager of every departure and return.
class OfflineManagerBehaviour : public engine::Component {
  void OnFocus(bool hasFocus) override {
    hasFocus ? OfflineManager::CheckOfflineThreshold() : OfflineManager::OnGoToOffline();
  }
  void OnPause(bool isPaused) override { OnFocus(!isPaused); }
};

double NowInSeconds() { return double(engine::Clock::Now().ticks) / engine::kTicksPerSecond; }

}  // namespace

void OfflineManager::Initialize() {
  Self().settings = engine::Assets::Load<OfflineSettings>("Offline System/Settings");
  TemplateManager::InitializeManagerBehaviour<OfflineManagerBehaviour>();
  CheckOfflineThreshold();
}

float OfflineManager::OfflineTime() { return Self().offlineTime; }

float OfflineManager::OfflineTimeRate() {
  // With a maximum of 200, 50 seconds give 0.25; a negative absence gives 0.
  return std::clamp(OfflineTime() / float(Self().settings->maxDeltaSeconds), 0.0f, 1.0f);
}

bool OfflineManager::IsOfflineThresholdPassed() { return Self().isOfflineThresholdPassed; }

void OfflineManager::CheckOfflineThreshold() {
  const OfflineSettings& settings = *Self().settings;
  const double now = NowInSeconds();
  Scripts::PlayerLevelManager::SetDate();
  // With no stored departure, `now` is its own default and the absence is 0. The subtraction stays
  // in double because a float is too coarse for large counts of seconds.
  Self().offlineTime = float(now - engine::SaveFile::Load(kLastTimeOnlineKey, now));
  // A later short absence does not clear the flag; only `ResetLastTimeOnline` does.
  if (OfflineTime() >= float(settings.minDeltaSeconds)) Self().isOfflineThresholdPassed = true;

  PubSubManager::Publish<ReturnToOnlineEvent>();
  // A maximum of 0 turns this event off, even when the flag is set.
  if (settings.maxDeltaSeconds > 0 && IsOfflineThresholdPassed()) PubSubManager::Publish<OfflineThresholdPassedEvent>();
}

void OfflineManager::OnGoToOffline() {
  engine::SaveFile::Save(kLastTimeOnlineKey, NowInSeconds());
  PubSubManager::Publish<GoToOfflineEvent>();
}

void OfflineManager::ResetLastTimeOnline() {
  Self().isOfflineThresholdPassed = false;
  // Without a stored time, checks measure 0 until the next departure saves one.
  engine::SaveFile::Delete(kLastTimeOnlineKey);
}

}  // namespace Palvanteer
