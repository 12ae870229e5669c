#pragma once

#include <string>
#include <string_view>

#include "engine/scene/listener.h"
#include "framework/requests/http_request.h"
#include "framework/singleton.h"

namespace Brimsel {

/// Finds the player's country, with one successful lookup for the life of the installation.
class GeoHelper : public Singleton<GeoHelper> {
 public:
  using OnGetCountryCodeCallback = engine::Listener<const std::string&>;

  /// A known code is answered at once. A failed request is never answered, and a reply without a code gives "".
  void GetCounrtyCode(OnGetCountryCodeCallback callback);

  /// Whether `text` is a code as the lookup gives one, two letters, and so worth keeping: no reply makes the game
  /// store more than that.
  static bool IsCountryCode(std::string_view text);

 private:
  void OnReply(bool isSuccess, HttpReply& reply, const std::string& error);

  OnGetCountryCodeCallback onGetCountryCodeCallback;
};

}  // namespace Brimsel
