#pragma once

#include <future>
#include <list>
#include <string>
#include <string_view>

#include "framework/flight/flight_keys.h"
#include "framework/flight/flight_server_response_parser.h"
#include "framework/flight/flight_table_data.h"
#include "framework/requests/http_request.h"

namespace Brimsel {

/// The remote configuration, reached through `GlobalContext::Flight()`. The tables come from the copy that this version
/// of the game last downloaded, or else from the built-in asset "flight". No read fails: whatever is missing gives the
/// caller's default. Tables and rows stay valid until the application quits, also once a download has replaced them.
///
/// A downloaded reply is parsed on a thread of its own, since a large one takes the better part of a second; its
/// tables come in force on the main thread, in a later frame, and only the reads after that see them.
class FlightHelper {
 public:
  /// `T` is int, float, bool or std::string.
  template <class T>
  T GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column, T defaultValue);
  std::string GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column,
                             const char* defaultValue) {
    return GetFlightValue<std::string>(tableName, key, column, defaultValue);
  }
  /// As above for an int or a float, and the default also when the cell is no number that `allowed` holds (reported
  /// once, as a warning). Every number that the game takes from the tables is read so.
  template <class T>
  T GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column, T defaultValue,
                   FlightRange<T> allowed);
  /// One of the framework's own settings.
  template <class T>
  auto GetSetting(std::string_view key, T defaultValue) {
    return GetFlightValue(FlightTables::GAME_CONFIG, key, FlightColumns::VALUE, defaultValue);
  }
  template <class T>
  T GetSetting(std::string_view key, T defaultValue, FlightRange<T> allowed) {
    return GetFlightValue(FlightTables::GAME_CONFIG, key, FlightColumns::VALUE, defaultValue, allowed);
  }
  /// Null when there is no such table.
  const FlightTableData* GetFlightTableData(std::string_view tableName);

  /// Loads the tables if none are held. Changing them is for tests and debug tools.
  FlightTableMap& FlightData();
  void LoadFlightData();
  void ReloadFlightData();

  void DownloadFlight();
  /// Takes a reply as a download would, and parses it on a thread of its own.
  void OnFlightDownloaded(bool isSuccess, const std::string& result, const std::string& error);
  /// Whether a reply that was handed in is still being parsed.
  bool IsParsingDownload() const { return parsing.valid(); }

  /// Whether this version of the game has yet to download a configuration.
  bool IsVersionUpdated() const;
  /// 0 for the built-in copy, and always -1 in a debug build.
  int FlightNumber() const;
  std::string LastUpdateHash() const;
  void SetLastUpdateHash(std::string_view hash);

 private:
  /// Null, and the failed read logged, when there is no such table.
  const FlightTableData* TableToRead(std::string_view tableName, std::string_view key, std::string_view column);
  /// A downloaded reply, as the parse left it.
  struct ParsedDownload {
    std::string reply;
    FlightTableMap tables;
    int number = 0;
    FlightServerResponseParser::Problems problems;
    /// Empty when the reply is sound.
    std::string failure;
  };
  static ParsedDownload ParseDownload(std::string reply);
  /// The same, less the reply itself.
  static ParsedDownload ParseTables(const std::string& reply);
  /// A download, parsed on the thread that read its reply.
  void OnDownloadRead(bool isSuccess, TextReply<ParsedDownload>& reply, const std::string& error);

  bool LoadStoredCopy();
  /// A copy that the disk has no room for serves this launch alone: the version stamped with it then goes back to
  /// that of the copy that the disk kept, so that the next launch reads that one as it would have.
  static void KeepVersionOfCopyOnDrop();
  void PutInForce(FlightTableMap tables, int number);
  /// Checks once a frame whether the parse has ended.
  void AwaitDownload();
  void StoreDownload(ParsedDownload download);

  int flightNumber = 0;
  FlightTableMap flightData;
  std::list<FlightTableMap> retiredData;
  std::future<ParsedDownload> parsing;
};

}  // namespace Brimsel
