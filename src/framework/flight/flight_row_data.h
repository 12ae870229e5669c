#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/flight/flight_range.h"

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
  /// As above for an int or a float, and the default also when the cell is no number that `allowed` holds. Such a
  /// cell is reported once, as a warning, so that the game plays on with it as it would without it.
  template <class T>
  T GetValue(std::string_view column, T defaultValue, FlightRange<T> allowed) const;
  /// Sets `value` from the cell, or leaves it and answers why not.
  template <class T>
  std::string Convert(std::string_view column, T& value) const;

  /// The name of the table that holds the row.
  std::string Table;
  /// The value of the primary-key column.
  std::string Key;
  /// The other cells, by column.
  std::map<std::string, std::string, std::less<>> Data;

 private:
  /// The columns whose cell was refused, so that each is reported once. The row goes when its configuration does.
  mutable std::set<std::string, std::less<>> refusedColumns;
};

}  // namespace Brimsel
