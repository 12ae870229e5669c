/*
 * Keeps a table's rows in the order in which their keys first came, with an index from key to
 * position. `AddData` fills both during the parse; the reads look the key up and leave the
 * conversion to the row. Failed reads give the default and a log line, except in `GetRowData`,
 * which throws.
 */
#include "framework/flight/flight_table_data.h"

#include "engine/assets/split.h"
#include "framework/br_debug.h"
#include "framework/parse_api.h"

namespace Brimsel {

void FlightTableData::AddData(std::string_view rawData) {
  std::vector<std::string> pieces = engine::Split(rawData, ';');
  // What follows the last ';' is no cell: `pk_Id=7;value=3;` leaves two pieces. A row must
  // therefore end with a ';'.
  pieces.pop_back();
  FlightRowData row;
  row.Table = tableName;
  for (const std::string& piece : pieces) {
    const std::vector<std::string> parts = engine::Split(piece, '=');
    // The throw passes up through `ParseFlight`, so one cell without a value refuses the whole
    // configuration.
    if (parts.size() < 2) throw ParseError(fmt::format("a cell of {} has no value: '{}'", tableName, piece));
    (parts[0] == primaryKeyName ? row.Key : row.Data[parts[0]]) = parts[1];
  }
  // A key that is already there keeps its place, and the later row replaces the earlier one
  // entirely. Rows with the keys a, b, a end as two, with the third at position 0.
  const auto [place, isNew] = rowIndices.try_emplace(row.Key, rows.size());
  (isNew ? rows.emplace_back() : rows[place->second]) = std::move(row);
}

template <class T>
T FlightTableData::GetValue(std::string_view key, std::string_view column, T defaultValue) const {
  const auto place = rowIndices.find(key);
  // The conversion runs only when the row exists, and writes into `defaultValue` only when it
  // succeeds.
  const std::string problem =
      place == rowIndices.end() ? "there is no such row" : rows[place->second].Convert(column, defaultValue);
  if (!problem.empty()) LogFailedRead(tableName, key, column, problem);
  return defaultValue;
}

template <class T>
T FlightTableData::GetValue(std::string_view key, std::string_view column, T defaultValue,
                            FlightRange<T> allowed) const {
  // Sorts out what is missing before the row is asked, because the row's own message would not
  // name the table.
  const auto place = rowIndices.find(key);
  // What is missing is logged as by the plain read.
  if (place == rowIndices.end() || !rows[place->second].Data.contains(column))
    return GetValue(key, column, defaultValue);
  return rows[place->second].GetValue(column, defaultValue, allowed);
}

// `FlightHelper` uses these from another source file; its own list of types must be matched here.
template int FlightTableData::GetValue(std::string_view, std::string_view, int) const;
template float FlightTableData::GetValue(std::string_view, std::string_view, float) const;
template bool FlightTableData::GetValue(std::string_view, std::string_view, bool) const;
template std::string FlightTableData::GetValue(std::string_view, std::string_view, std::string) const;
template int FlightTableData::GetValue(std::string_view, std::string_view, int, FlightRange<int>) const;
template float FlightTableData::GetValue(std::string_view, std::string_view, float, FlightRange<float>) const;

// For callers that cannot go on without the row: there is no default to fall back on.
const FlightRowData& FlightTableData::GetRowData(std::string_view key) const {
  const auto place = rowIndices.find(key);
  if (place == rowIndices.end()) throw std::out_of_range(fmt::format("{} has no row '{}'", tableName, key));
  return rows[place->second];
}

// Also called by `FlightHelper` when the table itself is missing, so a missing table, row or
// column and a failed conversion share one wording.
void FlightTableData::LogFailedRead(std::string_view table, std::string_view key, std::string_view column,
                                    std::string_view problem) {
  BrDebug::LogErrorFormat(kFlightTag, "Get flight value error: tableName = {0}, key = {1}, column = {2}, error = {3}",
                          table, key, column, problem);
}

}  // namespace Brimsel
