/*
 * Keeps a server clock from one fetched timestamp plus the local time elapsed since. GetServerTime
 * queues a callback and sends a request whose reply ReadTimestamp parses; OnGetServerTimeFinished
 * stores the result with the local time of its arrival and then runs the queue. A failed fetch
 * leaves the earlier sync and the waiting callbacks as they were, so a later success still serves
 * them.
 */
#include "services/server_time_helper.h"

#include "engine/time/time.h"
#include "framework/br_debug.h"
#include "framework/parse_api.h"
#include "framework/requests/result_parser.h"
#include "services/field_separator.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "ServerTime";
/// The end of the year 9999: what lies beyond is no date.
constexpr std::int64_t kLastTimestamp = 253'402'300'799;

}  // namespace

std::int64_t ServerTimeHelper::ReadTimestamp(const std::string& reply) {
  const std::vector<std::string> pieces = engine::Split(reply, "timestamp=");
  for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
    const std::string digits = piece->substr(0, piece->find_first_not_of("0123456789"));
    // A number counts only with the separator right after it: in "timestamp=12x;;;timestamp=34;;;"
    // the 12 is skipped and the result is 34.
    if (digits.empty() || !piece->substr(digits.size()).starts_with(kFieldSeparator)) continue;
    const auto seconds = ParseApi::ParseObject<std::int64_t>(digits);
    if (seconds <= kLastTimestamp) return seconds;
  }
  throw ParseError("the reply holds no time");
}

void ServerTimeHelper::GetServerTime(engine::Listener<> callback) {
  onServerTimeSyncedCallback.Add(std::move(callback));
  HttpRequest::RequestPlatform("/brimselPlatform/getServersideTimestamp.php?format=unixstamp", {}, &ReadTimestamp,
                               {this, &ServerTimeHelper::OnGetServerTimeFinished});
}

std::int64_t ServerTimeHelper::ServerTimestamp() const {
  if (!isServerTimeSynced) BrDebug::LogError(TAG, "Server time is not synced yet, ServerTimestamp won't be correct");
  // With a sync at 1700000000 when the local clock read 12.5, a call at 75.75 adds 63 whole
  // seconds and returns 1700000063.
  return lastSyncServerTimestamp + std::int64_t(float(engine::Time::RealSinceStart()) - lastSyncRealtime);
}

engine::DateTime ServerTimeHelper::ServerDateTime() const {
  if (!isServerTimeSynced) BrDebug::LogError(TAG, "Server time is not synced yet, ServerDateTime won't be correct");
  return engine::DateTime::UnixEpoch() + engine::TimeSpan{ServerTimestamp() * engine::kTicksPerSecond};
}

void ServerTimeHelper::OnGetServerTimeFinished(bool isSuccess, TextReply<std::int64_t>& result,
                                               const std::string& error) {
  // Scanned for a token only where it is logged: on the main thread, a reply of megabytes costs a frame its scan.
  const auto logged = [&] { return ResultParser::WithoutToken(result); };
  if (!isSuccess)
    return BrDebug::LogErrorFormat(TAG, "Get server time failed: result = {0}, error = {1}", logged(), error);
  try {
    // Read comes first: if it throws, none of the three fields has changed. All are set before the
    // callbacks run, which can thus ask for the time.
    lastSyncServerTimestamp = result.Read();
    lastSyncRealtime = float(engine::Time::RealSinceStart());
    isServerTimeSynced = true;
    onServerTimeSyncedCallback();
    onServerTimeSyncedCallback.Clear();
  } catch (const std::exception& failure) {
    BrDebug::LogErrorFormat(TAG, "Parse server time failed: result = {0}, error = {1}", logged(), failure.what());
  }
}

}  // namespace Brimsel
