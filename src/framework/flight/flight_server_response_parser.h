#pragma once

#include <string>
#include <string_view>

#include "framework/flight/flight_table_data.h"

namespace Brimsel {

/// Turns a configuration into tables. The downloaded, the stored and the built-in copy all have the one format.
class FlightServerResponseParser {
 public:
  static constexpr std::string_view PRIMARY_KEY_PREFIX = "pk_";

  /// Throws when anything in the reply is malformed, or when it holds no table.
  static FlightTableMap ParseFlight(const std::string& response, int& flightNumber);
  static FlightTableMap ParseFlight(const std::string& response);

  /// The name of the row's first primary-key column; empty when it has none.
  static std::string FindPrimaryKey(std::string_view rowData);
};

}  // namespace Brimsel
