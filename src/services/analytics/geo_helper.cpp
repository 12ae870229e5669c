/*
 * Answers with the player's two-letter country code, from the preferences if a valid one is stored
 * and otherwise from the platform server. GetCounrtyCode keeps the callback in a member while the
 * request runs. OnReply then checks the reply, stores a good code and hands the result to that
 * callback.
 */
#include "services/analytics/geo_helper.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/parse_api.h"
#include "framework/requests/http_request.h"
#include "framework/requests/result_parser.h"
#include "framework/save/save_keys.h"

namespace Brimsel {
namespace {

using engine::Preferences;

constexpr std::string_view TAG = "GEO";

}  // namespace

void GeoHelper::GetCounrtyCode(OnGetCountryCodeCallback callback) {
  if (Preferences::HasKey(SaveKeys::GEO_CACHED_COUNTRY_CODE)) {
    const std::string cached = Preferences::GetString(SaveKeys::GEO_CACHED_COUNTRY_CODE);
    if (IsCountryCode(cached)) return callback(cached);
    // What an earlier version kept of any reply is no code, and made every save as large as it.
    Preferences::DeleteKey(SaveKeys::GEO_CACHED_COUNTRY_CODE);
  }
  onGetCountryCodeCallback = std::move(callback);
  // The service takes the address from the connection; these two only make each signature another.
  const std::int64_t ticks = engine::Clock::Now().ticks;
  // The timestamp is the millisecond part of the current second, 0 to 999: half a second past
  // gives 500. Multiplying before dividing keeps the integer division from giving 0.
  HttpRequest::RequestPlatform(
      "/brimselPlatform2/getCountryWithIP.php",
      {{"appName", GlobalContext::AppName()},
       {"ipAddress", std::to_string(ticks)},
       {"timestamp", std::to_string(ticks % engine::kTicksPerSecond * 1000 / engine::kTicksPerSecond)}},
      {this, &GeoHelper::OnReply});
}

// "US" and "us" pass; "USA", "U1" and an empty text do not.
bool GeoHelper::IsCountryCode(std::string_view text) {
  const auto isLetter = [](char letter) {
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
  };
  return text.size() == 2 && std::ranges::all_of(text, isLetter);
}

void GeoHelper::OnReply(bool isSuccess, HttpReply& reply, const std::string& error) {
  if (!isSuccess) return BrDebug::LogErrorFormat(TAG, "Get country code failed: {0}", error);
  std::string countryCode;
  try {
    countryCode = ParseApi::ParseObject<std::string>(ResultParser::ParseDictionary(reply).Require("countryCode"));
    if (!IsCountryCode(countryCode)) throw ParseError("the country code is not two letters");
    Preferences::SetString(SaveKeys::GEO_CACHED_COUNTRY_CODE, countryCode);
  } catch (const std::runtime_error& failure) {
    // A rejected text is already in countryCode here, and must not reach the callback.
    countryCode.clear();
    BrDebug::LogErrorFormat(TAG, "Get country code failed, result = {0}, error = {1}",
                            ResultParser::WithoutToken(reply), failure.what());
  }
  // The member is emptied before the callback runs, so a lookup started inside the callback keeps
  // its own.
  std::exchange(onGetCountryCodeCallback, {})(countryCode);
}

}  // namespace Brimsel
