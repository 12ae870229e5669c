/*
 * Gathers the literal key strings, split between those for the preferences and those for the save
 * document. Stored data is found by the string and not by the constant's name, so a constant can
 * be renamed freely, while a changed string loses touch with values already stored. As `static
 * constexpr` members they need no definition in a source file.
 */
#pragma once

namespace Brimsel {

/// The keys under which the framework's services store things.
struct SaveKeys {
  // In the preferences.
  static constexpr char LAST_UPDATE_HASH[] = "Brimsel_Flight_LAST_UPDATE_HASH";
  // The string is shorter than the constant's name suggests; the string is the part that has to
  // stay.
  static constexpr char LAST_FLIGHT_VERSION[] = "Brimsel_Flight_LAST_VERSION";
  static constexpr char IS_OPT_OUT[] = "Brimsel_Privacy_IS_OPT_OUT";
  static constexpr char GEO_CACHED_COUNTRY_CODE[] = "Brimsel_Geo_CACHED_COUNTRY_CODE";
  static constexpr char ENABLE_LOCALYTICS_LOGGING[] = "Brimsel_Localytics_ENABLE_LOCALYTICS_LOGGING";
  static constexpr char ENABLE_LOCALYTICS_PUSH[] = "Brimsel_Localytics_ENABLE_LOCALYTICS_PUSH";
  static constexpr char RV_COUNT[] = "Brimsel_Logging_RV_COUNT";
  static constexpr char IS_FIRST_LAUNCH[] = "Brimsel_Logging_IS_FIRST_LAUNCH";
  static constexpr char FIRST_LAUNCH_TIME[] = "Brimsel_Logging_FIRST_LAUNCH_TIME";
  static constexpr char BR_ERROR_LOGGER_VERSION[] = "Brimsel_BrErrorLogger_Version";
  static constexpr char BR_LOGS_VERSION[] = "Brimsel_BrLogsHelper_Version";
  static constexpr char BR_LOGS_LOG_ID[] = "Brimsel_BrLogsHelper_logId";
  static constexpr char LAST_RATE_ME_VERSION[] = "Brimsel_RateMe_LAST_VERSION";
  static constexpr char RATE_ME_COUNTER[] = "Brimsel_RateMe_COUNTER";
  static constexpr char RATE_ME_IS_UPDATE_USER[] = "Brimsel_RateMe_IS_UPDATE_USER";
  static constexpr char RATE_ME_HAS_RATED[] = "Brimsel_RateMe_HAS_RATED";
  static constexpr char APP_UPDATE_COUNTER[] = "Brimsel_AppUpdate_COUNTER";
  static constexpr char ADS_APP_INSTALL_TIMESTAMP[] = "Brimsel_Ads_APP_INSTALL_TIMESTAMP";
  static constexpr char ADS_GAME_WIN_COUNTER[] = "Brimsel_Ads_GAME_WIN_COUNTER";
  static constexpr char SCREEN_RECORDING_OPTED_IN_RECORDING[] = "Brimsel_ScreenRecording_OPTED_IN_RECORDING";

  // In the save document.
  static constexpr char LEADERBOARD_ALLTIME_HIGH_SCORE[] = "Brimsel_Leaderboard_ALL_TIME";
  // Handed to a `SaveData` setter, such a key is stored with an underscore in front, here as
  // "_Brimsel_Leaderboard_DAILY".
  static constexpr char LEADERBOARD_DAILY_HIGH_SCORE[] = "Brimsel_Leaderboard_DAILY";
  static constexpr char LEADERBOARD_DAILY_REFRESH_TIME[] = "Brimsel_Leaderboard_DAILY_REFRESH_TIME";
  static constexpr char LEADERBOARD_WEEKLY_HIGH_SCORE[] = "Brimsel_Leaderboard_WEEKLY";
  static constexpr char LEADERBOARD_WEEKLY_REFRESH_TIME[] = "Brimsel_Leaderboard_WEEKLY_REFRESH_TIME";
  // `SaveData` uses this one as it stands, with no underscore and no offset, so `GetLong` with
  // this constant would look for a different entry.
  static constexpr char SAVE_DATA_LAST_UPDATE_TIME[] = "Brimsel_SaveData_LAST_UPDATE_TIME";
  static constexpr char PROGRESSION_PROGRESS_VALUE[] = "Brimsel_Progression_PROGRESS";
};

}  // namespace Brimsel
