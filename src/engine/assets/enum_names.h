#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/type_name.h"

namespace engine {

/// The values of a scoped enumeration have names from 0 up to here; specialise it for one that goes higher.
template <class Enum>
inline constexpr int kEnumLimit = 64;

/// The name of an enumerator; empty for a value that has none.
template <auto Value>
constexpr auto EnumeratorName() {
  const std::string_view name = LastNameIn(__PRETTY_FUNCTION__);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array<std::string_view, sizeof...(Values)>{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, kEnumLimit<Enum>>{});

/// The name that the value has in the code, or an empty text.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int value = 0; value < kEnumLimit<Enum> && !name.empty(); ++value) {
    if (kEnumNames<Enum>[value] == name) return static_cast<Enum>(value);
  }
  return std::nullopt;
}

}  // namespace engine
