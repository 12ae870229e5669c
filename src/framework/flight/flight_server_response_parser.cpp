/*
 * Builds the tables from a reply whose "summaryData" lists rows one by one, each with its table's
 * name and a text of `name=value;` cells. The first row with a primary key creates its table and
 * settles the key column; `FlightTableData::AddData` then splits the cells. Problems that do not
 * stop the parse are collected, and a malformed part throws, which gives up the whole
 * configuration.
 */
#include "framework/flight/flight_server_response_parser.h"

#include "engine/assets/split.h"
#include "framework/br_debug.h"
#include "framework/parse_api.h"
#include "framework/requests/result_parser.h"

namespace Brimsel {

FlightTableMap FlightServerResponseParser::ParseFlight(const std::string& response, int& flightNumber) {
  Problems problems;
  // Logs on both ways out, so that what was found before a throw is not lost.
  try {
    FlightTableMap tables = ParseFlight(response, flightNumber, problems);
    Log(problems);
    return tables;
  } catch (...) {
    Log(problems);
    throw;
  }
}

FlightTableMap FlightServerResponseParser::ParseFlight(const std::string& response, int& flightNumber,
                                                       Problems& problems) {
  std::optional<std::string> envelopeFailure;
  const engine::Node result = ResultParser::ParseDictionary(response, envelopeFailure);
  // The false marks this problem as one for debug builds alone; the parse goes on with what the
  // envelope held.
  if (envelopeFailure) problems.push_back({ResultParser::TAG, std::move(*envelopeFailure), false});
  const int number = ParseApi::ParseObject<int>(result.Require("flight"));

  FlightTableMap tables;
  for (const engine::Node& element : result.Require("summaryData").Items()) {
    const auto tableName = ParseApi::ParseObject<std::string>(element.Require("dataType"));
    const auto row = ParseApi::ParseObject<std::string>(element.Require("dataValue"));
    // The key column is looked for only until the table exists. A first row `pk_Id=7;value=3;`
    // creates the table with the key `pk_Id`.
    if (!tables.contains(tableName)) {
      const std::string primaryKey = FindPrimaryKey(row);
      if (primaryKey.empty()) {
        problems.push_back({kFlightTag, "Primary key not found " + row});
        // Skips this row alone; a later row that has a key can still create the table.
        continue;
      }
      tables.try_emplace(tableName, tableName, primaryKey);
    }
    tables.at(tableName).AddData(row);
  }
  if (tables.empty()) throw ParseError("the configuration holds no table");
  // Set last, so that a throw leaves the caller's number unchanged.
  flightNumber = number;
  return tables;
}

void FlightServerResponseParser::Log(const Problems& problems) {
  for (const auto& [tag, text, isAlwaysWritten] : problems) {
    if (isAlwaysWritten) {
      BrDebug::LogError(tag, text);
    } else {
      // The text goes in as an argument and not as the format, so braces in a row are not taken
      // for placeholders.
      BrDebug::LogErrorFormat(tag, "{0}", text);
    }
  }
}

FlightTableMap FlightServerResponseParser::ParseFlight(const std::string& response) {
  int ignored = 0;
  return ParseFlight(response, ignored);
}

std::string FlightServerResponseParser::FindPrimaryKey(std::string_view rowData) {
  for (const std::string& piece : engine::Split(rowData, ';')) {
    // From `pk_Id=7` this takes the five characters before the '='.
    if (piece.starts_with(PRIMARY_KEY_PREFIX)) return piece.substr(0, piece.find('='));
  }
  return {};
}

}  // namespace Brimsel
