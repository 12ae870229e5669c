#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/flight/flight_table_data.h"

namespace Brimsel {

/// Turns a configuration into tables. The downloaded, the stored and the built-in copy all have the one format.
class FlightServerResponseParser {
 public:
  static constexpr std::string_view PRIMARY_KEY_PREFIX = "pk_";

  /// An error line that a parse leaves for the main thread to log.
  struct Problem {
    std::string_view tag;
    std::string text;
    /// Else it is written in debug builds alone.
    bool isAlwaysWritten = true;
  };
  using Problems = std::vector<Problem>;

  /// Throws when anything in the reply is malformed, or when it holds no table.
  static FlightTableMap ParseFlight(const std::string& response, int& flightNumber);
  static FlightTableMap ParseFlight(const std::string& response);
  /// The same for any thread: it logs nothing, and adds to `problems` what it would have logged, also when it throws.
  static FlightTableMap ParseFlight(const std::string& response, int& flightNumber, Problems& problems);
  static void Log(const Problems& problems);

  /// The name of the row's first primary-key column; empty when it has none.
  static std::string FindPrimaryKey(std::string_view rowData);
};

}  // namespace Brimsel
