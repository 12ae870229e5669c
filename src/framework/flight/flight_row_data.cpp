/*
 * Reads single cells of a row, which are held as text and converted anew on each read. `Convert`
 * does the work and answers with a problem text, empty on success; the two forms of `GetValue`
 * turn a problem into a log line and the caller's default. The form with a range also changes the
 * row, as it notes the columns it has refused.
 */
#include "framework/flight/flight_row_data.h"

#include "engine/math/numbers.h"
#include "engine/scene/log.h"
#include "framework/br_debug.h"
#include "framework/parse_api.h"

namespace Brimsel {
namespace {

std::string Shown(int value) { return std::to_string(value); }
std::string Shown(float value) { return engine::ToText(value); }

}  // namespace

template <class T>
T FlightRowData::GetValue(std::string_view column, T defaultValue) const {
  // `Convert` writes into `defaultValue` itself, and leaves it alone on failure, so the one return
  // below serves both cases.
  if (const std::string problem = Convert(column, defaultValue); !problem.empty()) {
    BrDebug::LogErrorFormat(kFlightTag, "Get flight value error: key = {0}, column = {1}, error = {2}", Key, column,
                            problem);
  }
  return defaultValue;
}

template <class T>
T FlightRowData::GetValue(std::string_view column, T defaultValue, FlightRange<T> allowed) const {
  const auto cell = Data.find(column);
  // A missing column is no refused cell: the plain read logs it as an error, each time.
  if (cell == Data.end()) return GetValue(column, defaultValue);
  // Converted into a copy, since the default is still needed if the number lies out of range. With
  // `CHANCE` and a default of -1, a cell of 1.5 gives -1 with a warning, while a cell of -1 is
  // taken without one.
  T value = defaultValue;
  // The caller's own default is never refused.
  if (Convert(column, value).empty() && (allowed.Contains(value) || value == defaultValue)) return value;
  // The insertion succeeds only the first time, so later reads of the same cell give the default
  // silently.
  if (refusedColumns.emplace(column).second) {
    engine::Log::Warning("{}> {}, row {}, column {}: {} is not a number between {} and {}{}; {} is used instead",
                         kFlightTag, Table, Key, column, cell->second, Shown(allowed.lowest), Shown(allowed.highest),
                         allowed.isZeroAllowed ? ", or 0" : "", Shown(defaultValue));
  }
  return defaultValue;
}

template <class T>
std::string FlightRowData::Convert(std::string_view column, T& value) const {
  const auto cell = Data.find(column);
  if (cell == Data.end()) return "there is no such column";
  try {
    // The assignment happens only once the parse has returned, so a throw leaves `value` as it
    // was.
    value = ParseApi::ParseObject<T>(cell->second);
    return {};
  } catch (const ParseError& failure) {
    return failure.what();
  }
}

template int FlightRowData::GetValue(std::string_view, int) const;
template float FlightRowData::GetValue(std::string_view, float) const;
template bool FlightRowData::GetValue(std::string_view, bool) const;
template std::string FlightRowData::GetValue(std::string_view, std::string) const;

template int FlightRowData::GetValue(std::string_view, int, FlightRange<int>) const;
template float FlightRowData::GetValue(std::string_view, float, FlightRange<float>) const;

// `FlightTableData` calls `Convert` from another source file, so these too must be instantiated
// here.
template std::string FlightRowData::Convert(std::string_view, int&) const;
template std::string FlightRowData::Convert(std::string_view, float&) const;
template std::string FlightRowData::Convert(std::string_view, bool&) const;
template std::string FlightRowData::Convert(std::string_view, std::string&) const;

}  // namespace Brimsel
