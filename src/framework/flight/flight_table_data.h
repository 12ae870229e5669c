#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/flight/flight_row_data.h"

namespace Brimsel {

/// One table of the configuration. Its rows come in the order in which their keys were first added.
class FlightTableData {
 public:
  FlightTableData(std::string tableName, std::string primaryKey)
      : tableName(std::move(tableName)), primaryKeyName(std::move(primaryKey)) {}

  /// Adds the row written as "pk_Id=3;Coins=20;", or replaces the one of that key. Throws for a cell without "=".
  void AddData(std::string_view rawData);

  /// As `FlightRowData::GetValue`; a missing row also gives the default.
  template <class T>
  T GetValue(std::string_view key, std::string_view column, T defaultValue) const;
  std::string GetValue(std::string_view key, std::string_view column, const char* defaultValue) const {
    return GetValue<std::string>(key, column, defaultValue);
  }
  /// As `FlightRowData::GetValue` with a range.
  template <class T>
  T GetValue(std::string_view key, std::string_view column, T defaultValue, FlightRange<T> allowed) const;
  /// Throws when there is no such row.
  const FlightRowData& GetRowData(std::string_view key) const;

  int Count() const { return int(rows.size()); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

 private:
  friend class FlightHelper;

  static void LogFailedRead(std::string_view table, std::string_view key, std::string_view column,
                            std::string_view problem);

  std::string tableName;
  std::string primaryKeyName;
  std::vector<FlightRowData> rows;
  std::map<std::string, std::size_t, std::less<>> rowIndices;
};

using FlightTableMap = std::map<std::string, FlightTableData, std::less<>>;

}  // namespace Brimsel
