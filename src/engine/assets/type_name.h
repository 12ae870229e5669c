#pragma once

#include <string_view>

namespace engine {

/// The last name in the template argument that ends the compiler's `signature` of a function.
constexpr std::string_view LastNameIn(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(": )") + 1);
}

/// The name of a class, without its namespace.
template <class T>
constexpr auto TypeName() {
  return LastNameIn(__PRETTY_FUNCTION__);
}

}  // namespace engine
