/*
 * Reads a share's result from JSON; both values are parsed before either is stored, so unreadable
 * text leaves an empty method and false.
 */
#include "services/sharing/share_events.h"

#include "engine/assets/json.h"
#include "framework/parse_api.h"

namespace Brimsel {

ShareOutcome::ShareOutcome(std::string_view shareDataString) {
  try {
    const engine::Node data = engine::Json::Parse(shareDataString);
    *this = {ParseApi::ParseDict(data, "Method", method), ParseApi::ParseDict(data, "Completed", completed)};
  } catch (const std::runtime_error&) {
    return;
  }
}

}  // namespace Brimsel
