#pragma once

#include <string_view>

#include "framework/flight/flight_row_data.h"

namespace Scripts {

/// A cell that its row may leave out without complaint.
template <class T>
T OptionalCell(const Brimsel::FlightRowData& row, std::string_view column, T defaultValue) {
  return row.Data.contains(column) ? row.GetValue(column, defaultValue) : defaultValue;
}
template <class T>
T OptionalCell(const Brimsel::FlightRowData& row, std::string_view column, T defaultValue,
               Brimsel::FlightRange<T> allowed) {
  return row.Data.contains(column) ? row.GetValue(column, defaultValue, allowed) : defaultValue;
}

}  // namespace Scripts
