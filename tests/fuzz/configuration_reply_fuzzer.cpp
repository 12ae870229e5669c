#include "framework/flight/flight_server_response_parser.h"
#include "fuzz/fuzz.h"

void Fuzz(const std::string& input) {
  Brimsel::FlightTableMap tables;
  try {
    tables = Brimsel::FlightServerResponseParser::ParseFlight(input);
  } catch (const std::runtime_error&) {
    return;
  }
  Check(!tables.empty());
  for (const auto& [name, table] : tables) {
    for (const Brimsel::FlightRowData& row : table) {
      for (const auto& [column, cell] : row.Data) {
        Check(table.GetValue(row.Key, column, "") == cell);
        Check(std::isfinite(row.GetValue(column, 0.0f)));
        row.GetValue(column, 0);
        row.GetValue(column, false);
      }
    }
  }
}
