#pragma once

#include <string>

namespace Palvanteer {

/// A rewarded video is about to be requested.
struct PreRewardedVideoEvent {
  std::string Source;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::PreRewardedVideoEvent;
}  // namespace Scripts
