/*
 * Holds the settings state in one GameSettingsState and mirrors the lasting parts of it to the
 * save file. Initialize has to run before the getters are of use, as it loads the remote values,
 * the rating schedule and the settings asset, then applies the stored graphics preset. The rating
 * request depends on three things kept together: a time stamp, a first entry flag and a flag that
 * turns it off for good.
 */
#include "screens/settings/game_settings_manager.h"

#include <iterator>

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "framework/global_context.h"

namespace Scripts {
namespace {

using engine::SaveFile;

constexpr char kPresetKey[] = "GraphicsSettingsPresetIndex";
constexpr char kFirstEntryKey[] = "FirstEntryIntoTheGame";
constexpr char kRateMeTimeKey[] = "OldTimeForRateMePopupPanel";
constexpr char kRateMeOffKey[] = "RateMePopupIsDeactivated";

constexpr GraphicsPreset kPresets[] = {{"Low", "low", 0.5f}, {"Medium", "medium", 0.75f}, {"High", "high", 1}};
// Ties the table to the public range, so that an index PresetAt accepts cannot run past the end of
// kPresets.
static_assert(std::size(kPresets) == GameSettingsManager::kHighestPreset + 1);
constexpr int kDefaultPreset = 1;

struct GameSettingsState {
  bool firstEntryIntoTheGame = true;
  engine::DateTime oldTimeForRateMePopupPanel;
  bool rateMePopupIsDeactivated = false;
  engine::Ref<RateMePopupSettings> rateMePopupSettings;
  engine::Vec2 nativeResolution;
  int timeRewardMin = 0;
  int rateMePopupHearts = 0;
  int rateMePopupCooldownSeconds = 0;
  int rateMePopupInitialDelaySeconds = 0;
  std::string supportEmail;
};

GameSettingsState& Self() { return engine::State<GameSettingsState>(); }

// Accepts 0 to 2; an index such as -1 or 3 gives null, which callers have to check.
const GraphicsPreset* PresetAt(int index) {
  return index >= GameSettingsManager::kLowestPreset && index <= GameSettingsManager::kHighestPreset ? &kPresets[index]
                                                                                                     : nullptr;
}

/// An index that names no preset still goes to the renderer, which takes the nearest quality level it has.
void ApplyPreset(int index) {
  engine::Graphics::SetQualityLevel(index);
  if (const GraphicsPreset* preset = PresetAt(index)) engine::Graphics::SetRenderScale(preset->resolutionScale);
}

// Changes the time in memory and in the save file together, so that the wait carries on across
// launches.
void StampRateMe(engine::DateTime time) {
  Self().oldTimeForRateMePopupPanel = time;
  SaveFile::Save(kRateMeTimeKey, time);
}

/// The address goes into a link as it is, where anything more could add recipients or attachments.
bool IsPlainAddress(std::string_view address) {
  const auto isPlain = [](std::string_view part) {
    constexpr char kAllowed[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._+-";
    return !part.empty() && part.find_first_not_of(kAllowed) == part.npos;
  };
  // Splits at the first '@'. A second one falls into the part after it and is refused, since '@'
  // is not in the allowed set. An empty part on either side is refused too.
  const auto at = address.find('@');
  return at != address.npos && isPlain(address.substr(0, at)) && isPlain(address.substr(at + 1));
}

}  // namespace

void GameSettingsManager::Initialize() {
  GameSettingsState& self = Self();
  self.firstEntryIntoTheGame = SaveFile::Load(kFirstEntryKey, true);
  LoadFlights();
  // With no time stored, this saves the present one, so the initial delay counts from the first
  // launch. On later launches it writes back the stored time unchanged.
  StampRateMe(SaveFile::Load(kRateMeTimeKey, engine::Clock::Now()));
  self.rateMePopupIsDeactivated = SaveFile::Load(kRateMeOffKey, false);
  self.rateMePopupSettings = engine::Assets::Load<Scripts::RateMePopupSettings>("RateMePopup Settings");
  // Taken before ApplyPreset changes the render scale.
  self.nativeResolution = engine::Graphics::CanvasSize();
  ApplyPreset(GraphicsPresetIndex());
}

void GameSettingsManager::LoadFlights() {
  GameSettingsState& self = Self();
  auto& flight = Brimsel::GlobalContext::Flight();
  constexpr auto kSeconds = Brimsel::FlightRanges::WHOLE_SECONDS;
  self.timeRewardMin =
      flight.GetFlightValue("CooldownConfig", "TimeRewardMin", "CooldownAmountInSeconds", 3600, kSeconds);
  self.rateMePopupHearts = flight.GetFlightValue("EnableFeatures", "RateMePopupHearts", "ConfigValue", 1);
  self.rateMePopupCooldownSeconds =
      flight.GetFlightValue("GameConfig", "RateMePopupCooldownSeconds", "ConfigValue", 1200, kSeconds);
  self.rateMePopupInitialDelaySeconds =
      flight.GetFlightValue("GameConfig", "RateMePopupInitialDelaySeconds", "ConfigValue", 600, kSeconds);

  const std::string& builtIn = Brimsel::GlobalContext::Environment().Addresses().supportEmail;
  const std::string remote = flight.GetFlightValue("GameConfig", "SupportEmail", "ConfigValue", builtIn);
  // The remote address is preferred, then the built-in one. If neither passes the check the result
  // is empty, which SupportEmail's callers have to expect.
  self.supportEmail = IsPlainAddress(remote) ? remote : IsPlainAddress(builtIn) ? builtIn : "";
}

int GameSettingsManager::TimeRewardMin() { return Self().timeRewardMin; }

int GameSettingsManager::RateMePopupHearts() { return Self().rateMePopupHearts; }

const std::string& GameSettingsManager::SupportEmail() { return Self().supportEmail; }

// Dereferences the asset that Initialize loads, so it must not be called earlier.
const RateMePopupSettings& GameSettingsManager::RateMePopupSettings() { return *Self().rateMePopupSettings; }

engine::Vec2 GameSettingsManager::NativeResolution() { return Self().nativeResolution; }

// Read from the save file on each call, with Medium as the default when nothing is stored.
int GameSettingsManager::GraphicsPresetIndex() { return SaveFile::Load(kPresetKey, kDefaultPreset); }

const GraphicsPreset* GameSettingsManager::CurrentGraphicsPreset() { return PresetAt(GraphicsPresetIndex()); }

void GameSettingsManager::SetGraphicsPresetIndex(int index) {
  SaveFile::Save(kPresetKey, index);
  ApplyPreset(index);
}

void GameSettingsManager::OpenRateMePopupPanel() {
  GameSettingsState& self = Self();
  if (self.rateMePopupIsDeactivated) return;
  // With the default values, the first request comes no sooner than 600 seconds after the first
  // stamp, and later ones wait 1200 seconds from the latest stamp. Exactly 600 seconds is enough,
  // since only a shorter time returns.
  const int wait = self.firstEntryIntoTheGame ? self.rateMePopupInitialDelaySeconds : self.rateMePopupCooldownSeconds;
  if ((engine::Clock::Now() - self.oldTimeForRateMePopupPanel).TotalSeconds() < wait) return;
  if (self.firstEntryIntoTheGame) {
    self.firstEntryIntoTheGame = false;
    SaveFile::Save(kFirstEntryKey, false);
  }
  // The time is not stamped here. The panel does that when the player answers, so the cooldown
  // runs from the answer and not from the opening.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::RateMePopupPanel});
}

void GameSettingsManager::UpdateTimeForRateMePopupPanel() { StampRateMe(engine::Clock::Now()); }

void GameSettingsManager::DeactivateRateMePopupPanel() {
  Self().rateMePopupIsDeactivated = true;
  SaveFile::Save(kRateMeOffKey, true);
}

}  // namespace Scripts
