/*
 * Joins address and page exactly as given, adding no separator, and hands the result to the
 * system; an empty address shows a floating notice instead.
 */
#include "screens/settings/outside_link.h"

#include "core/ui/ui_manager.h"
#include "device/address_opener.h"

namespace Scripts {

std::string NotSetUp(const std::string& what) { return what + " is not set up yet"; }

void SayNotSetUp(const std::string& what) { UIManager::ShowFloatingText(NotSetUp(what)); }

void OpenOutsideLink(const std::string& what, const std::string& address, const std::string& page) {
  if (address.empty()) return SayNotSetUp(what);
  device::AddressOpener::Open(address + page);
}

}  // namespace Scripts
