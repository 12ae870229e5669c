#pragma once

#include <string>

namespace Scripts {

/// Tells the player that this copy of the game has no address for `what`, such as "The store page".
void SayNotSetUp(const std::string& what);
/// Opens `address` followed by `page` with the system, or says that there is none.
void OpenOutsideLink(const std::string& what, const std::string& address, const std::string& page = {});

}  // namespace Scripts
