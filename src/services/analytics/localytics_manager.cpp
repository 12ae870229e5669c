/*
 * Keeps the saved counts of sessions and games, and passes analytics events to LocalyticsHelper.
 * Initialize loads the counts and registers the listeners before it publishes the launch events,
 * so that these reach TagEvent too and carry the loaded counts. The session length is saved on
 * going offline and deleted on the return. One found at start-up therefore belongs to a session
 * that went to the background and did not come back.
 */
#include "services/analytics/localytics_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/analytics/session_events.h"
#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/offline/offline_manager.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"
#include "framework/global_context.h"
#include "services/analytics/enter_the_chapter.h"
#include "services/analytics/localytics_helper.h"
#include "world/locations/location_manager.h"

namespace Brimsel {
namespace {

using engine::SaveFile;
using Palvanteer::PubSubManager;

constexpr std::string_view kSessionsKey = "TMP_SC";
constexpr std::string_view kGamesKey = "TMP_GC";
constexpr std::string_view kIsFirstLaunchKey = "TMP_IFL";
/// Stored only while the game is in the background.
constexpr std::string_view kSessionLengthKey = "TMP_SL";
/// A return this soon after the start belongs to the launch.
constexpr double kLaunchSeconds = 20;

struct LocalyticsState {
  int sessionsCount = 0;
  int gamesCount = 0;
};

LocalyticsState& Self() { return engine::State<LocalyticsState>(); }

/// One more, stopping at the largest number, which an edited file can hold.
int Raised(int count) { return engine::TruncateToInt(count + 1.0); }

// Read anew for each event, so the values are those of the moment. World and level become text of
// up to seven significant digits: 3 gives "3" and 2.5 gives "2.5".
Palvanteer::AnalyticsAttributes DefaultAttributes() {
  const engine::Vec2 record = Scripts::LocationManager::ProgressRecord();
  return {{"flight", GlobalContext::Flight().FlightNumber()},
          {"game_count", Self().gamesCount},
          {"session_count", Self().sessionsCount},
          {"user_world", fmt::format("{:.7g}", record.x)},
          {"user_level", fmt::format("{:.7g}", record.y)},
          {"coin_bal", engine::TruncateToInt(Palvanteer::GameCurrencyManager::CurrencyAmount())}};
}

void TagEvent(const Palvanteer::LocalyticsBaseEvent& event) {
  Palvanteer::AnalyticsAttributes attributes = event.GetAttributes();
  for (Palvanteer::AnalyticsAttribute& shared : DefaultAttributes()) {
    const auto own = std::ranges::find(attributes, shared.key, &Palvanteer::AnalyticsAttribute::key);
    // The event's own value wins: one that brings its own "coin_bal" keeps it. The shared list is
    // a temporary, so its entries can be moved out.
    if (own == attributes.end()) attributes.push_back(std::move(shared));
  }
  LocalyticsHelper::Instance().LogEvent(event.EventName(), attributes);
}

void AnnounceLaunch(const char* type, int seconds) {
  // Part minutes are dropped: an offline time of 150 gives 2.
  const int minutesAway = engine::TruncateToInt(Palvanteer::OfflineManager::OfflineTime() / 60);
  PubSubManager::Publish(Palvanteer::AppLaunchEvent{.Type = type, .TimeSec = seconds, .TimeAwayMin = minutesAway});
}

void CountGame() {
  Self().gamesCount = Raised(Self().gamesCount);
  SaveFile::Save(kGamesKey, Self().gamesCount);
}

void OnGoToOffline() { SaveFile::Save(kSessionLengthKey, int(engine::Time::SinceStart())); }

void OnReturnToOnline() {
  // The session goes on, so its saved length must not be reported as an exit at the next start.
  SaveFile::Delete(kSessionLengthKey);
  if (engine::Time::SinceStart() > kLaunchSeconds) AnnounceLaunch("multitask", 0);
}

}  // namespace

void LocalyticsManager::Initialize() {
  // With nothing stored, the count is loaded as 1 and raised at once, so the first session is
  // number 2. Games also start from 1, but are raised when a run begins.
  Self().sessionsCount = Raised(SaveFile::Load(kSessionsKey, 1));
  SaveFile::Save(kSessionsKey, Self().sessionsCount);
  Self().gamesCount = SaveFile::Load(kGamesKey, 1);

  PubSubManager::RegisterListener<Palvanteer::LocalyticsBaseEvent>(&TagEvent, false);
  PubSubManager::RegisterListener<Scripts::EnterTheChapter>(&CountGame, false);
  PubSubManager::RegisterListener<Palvanteer::GoToOfflineEvent>(&OnGoToOffline, false);
  PubSubManager::RegisterListener<Palvanteer::ReturnToOnlineEvent>(&OnReturnToOnline, false);

  if (SaveFile::Load(kIsFirstLaunchKey, true)) {
    PubSubManager::Publish(Palvanteer::FirstLaunchEvent{});
    SaveFile::Save(kIsFirstLaunchKey, false);
  }
  AnnounceLaunch("direct", int(engine::Time::RealSinceStart()));
  if (SaveFile::KeyExists(kSessionLengthKey)) {
    // The length is stored as a whole number, but the event takes it as text.
    const std::string length = std::to_string(SaveFile::Load(kSessionLengthKey, 0));
    PubSubManager::Publish(Palvanteer::AppExitEvent{.Type = "multitask", .TimeSec = length});
  }
}

}  // namespace Brimsel
