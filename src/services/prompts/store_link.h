#pragma once

#include <string>

#include "device/address_opener.h"
#include "engine/net/http.h"

namespace Brimsel {

/// Opens the game's page in a store, from its escaped address. The link can come from a server, so only web and store
/// addresses are opened.
inline void OpenStoreLink(const std::string& escapedLink) {
  const std::string link = engine::Http::Unescape(escapedLink);
  for (const char* scheme : {"https://", "http://", "market://"}) {
    if (link.starts_with(scheme)) device::AddressOpener::Open(link);
  }
}

}  // namespace Brimsel
