#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Brimsel {

inline constexpr std::string_view kFlightTag = "Flight";

/// One row of a configuration table.
struct FlightRowData {
  /// The cell as an int, float, bool or std::string; the default when it is missing or does not convert.
  template <class T>
  T GetValue(std::string_view column, T defaultValue) const;
  std::string GetValue(std::string_view column, const char* defaultValue) const {
    return GetValue<std::string>(column, defaultValue);
  }
  /// Sets `value` from the cell, or leaves it and answers why not.
  template <class T>
  std::string Convert(std::string_view column, T& value) const;

  /// The value of the primary-key column.
  std::string Key;
  /// The other cells, by column.
  std::map<std::string, std::string, std::less<>> Data;
};

}  // namespace Brimsel
