#pragma once

#include <string>

namespace Scripts {

/// The sentence that says this copy of the game has no address for `what`, such as "The store page".
std::string NotSetUp(const std::string& what);
/// Tells the player so, for a moment.
void SayNotSetUp(const std::string& what);
/// Opens `address` followed by `page` with the system, or says that there is none.
void OpenOutsideLink(const std::string& what, const std::string& address, const std::string& page = {});

}  // namespace Scripts
