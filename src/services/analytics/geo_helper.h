#pragma once

#include <string>

#include "engine/scene/listener.h"
#include "framework/singleton.h"

namespace Brimsel {

/// Finds the player's country, with one successful lookup for the life of the installation.
class GeoHelper : public Singleton<GeoHelper> {
 public:
  using OnGetCountryCodeCallback = engine::Listener<const std::string&>;

  /// A known code is answered at once. A failed request is never answered, and a reply without a code gives "".
  void GetCounrtyCode(OnGetCountryCodeCallback callback);

 private:
  void OnReply(bool isSuccess, const std::string& result, const std::string& error);

  OnGetCountryCodeCallback onGetCountryCodeCallback;
};

}  // namespace Brimsel
