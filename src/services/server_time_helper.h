#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/hook.h"
#include "engine/time/date_time.h"
#include "framework/requests/http_request.h"
#include "framework/singleton.h"

namespace Brimsel {

/// The server's clock, which the player cannot set: fetched once, and moved on by the real time since.
class ServerTimeHelper : public Singleton<ServerTimeHelper> {
 public:
  /// The callback waits for the next fetch that succeeds.
  void GetServerTime(engine::Listener<> callback);

  bool IsServerTimeSynced() const { return isServerTimeSynced; }
  /// Seconds since 1970. Before a fetch has succeeded these two log an error.
  std::int64_t ServerTimestamp() const;
  engine::DateTime ServerDateTime() const;

  /// The seconds of the first "timestamp=<digits>;;;" that is a date; throws for a reply that holds none. It touches
  /// nothing of the game, and so is read off the main thread.
  static std::int64_t ReadTimestamp(const std::string& reply);

 private:
  void OnGetServerTimeFinished(bool isSuccess, TextReply<std::int64_t>& result, const std::string& error);

  engine::Hook<> onServerTimeSyncedCallback;
  bool isServerTimeSynced = false;
  std::int64_t lastSyncServerTimestamp = 0;
  float lastSyncRealtime = 0;
};

}  // namespace Brimsel
