/*
 * Holds the configuration tables in force and swaps in new ones. A read goes through `FlightData`,
 * which loads on first need: the stored copy if its version stamp matches the running version,
 * else the built-in asset. A download is parsed away from the main thread. `StoreDownload` then
 * saves the text, stamps the version, puts the tables in force and posts the event, in that order.
 * Replaced tables move to `retiredData`, so pointers handed out earlier still hold. `flightData`,
 * `retiredData` and `parsing` have no lock, and the parse functions are static so that they touch
 * none of them.
 */
#include "framework/flight/flight_helper.h"

#include <chrono>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/files/aes.h"
#include "framework/files/file_helper.h"
#include "framework/files/paths.h"
#include "framework/flight/flight_server_response_parser.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/requests/http_request.h"
#include "framework/requests/result_parser.h"
#include "framework/save/save_keys.h"

namespace Brimsel {
namespace {

using engine::Preferences;

constexpr char FILE_NAME[] = "flight.txt";
constexpr std::string_view kNoSuchTable = "there is no such table";

const FlightTableData* FindTable(const FlightTableMap& tables, std::string_view name) {
  const auto table = tables.find(name);
  return table == tables.end() ? nullptr : &table->second;
}

/// The game's own settings hold the address enciphered; a player's settings file may give it plainly.
std::string ServiceAddress() {
  // An address with a scheme contains a colon, which is no Base64 character, and that tells a
  // plain address from an enciphered one.
  const std::string& address = GlobalContext::Environment().Addresses().flight;
  return address.empty() || !AES::IsBase64String(address) ? address : AES::Decrypt(address);
}

/// The stored copy is as large as the reply, and changes only with a download.
std::string StoredCopy() {
  const std::string path = Paths::Combine(Paths::FlightCacheDirectory(), FILE_NAME);
  // Marked on each call, before the path is handed out, so that neither a load nor a save of the
  // copy can come before the mark.
  engine::DataFolder::KeepApart(path);
  return path;
}

}  // namespace

// A missing table is logged by `TableToRead`, a missing row or column by the table itself, so one
// failed read leaves one line.
template <class T>
T FlightHelper::GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column,
                               T defaultValue) {
  const FlightTableData* table = TableToRead(tableName, key, column);
  // Only one branch runs, so the default is still whole when there is no table to move it into.
  return table ? table->GetValue(key, column, std::move(defaultValue)) : defaultValue;
}

template <class T>
T FlightHelper::GetFlightValue(std::string_view tableName, std::string_view key, std::string_view column,
                               T defaultValue, FlightRange<T> allowed) {
  const FlightTableData* table = TableToRead(tableName, key, column);
  return table ? table->GetValue(key, column, defaultValue, allowed) : defaultValue;
}

// The template bodies stand in this file, so callers elsewhere link only against the types listed
// here. A further type needs its own line; bool and std::string have no form with a range.
template int FlightHelper::GetFlightValue(std::string_view, std::string_view, std::string_view, int);
template float FlightHelper::GetFlightValue(std::string_view, std::string_view, std::string_view, float);
template bool FlightHelper::GetFlightValue(std::string_view, std::string_view, std::string_view, bool);
template std::string FlightHelper::GetFlightValue(std::string_view, std::string_view, std::string_view, std::string);
template int FlightHelper::GetFlightValue(std::string_view, std::string_view, std::string_view, int, FlightRange<int>);
template float FlightHelper::GetFlightValue(std::string_view, std::string_view, std::string_view, float,
                                            FlightRange<float>);

const FlightTableData* FlightHelper::TableToRead(std::string_view tableName, std::string_view key,
                                                 std::string_view column) {
  const FlightTableData* table = FindTable(FlightData(), tableName);
  if (!table) FlightTableData::LogFailedRead(tableName, key, column, kNoSuchTable);
  return table;
}

// Logs by itself and not through `TableToRead`, since there is no key or column to name yet.
const FlightTableData* FlightHelper::GetFlightTableData(std::string_view tableName) {
  const FlightTableData* table = FindTable(FlightData(), tableName);
  if (!table) BrDebug::LogErrorFormat(kFlightTag, "Get flight table {0} failed, error = {1}", tableName, kNoSuchTable);
  return table;
}

// An empty map is the sign that nothing is loaded. After a load that failed, the next call
// therefore tries again.
FlightTableMap& FlightHelper::FlightData() {
  if (flightData.empty()) LoadFlightData();
  return flightData;
}

void FlightHelper::LoadFlightData() {
  // The stamp is tested first, so a copy from another version is not even opened. With a stamp of
  // 1.4 and a running version of 1.5, the built-in tables are used until a download succeeds.
  if (!IsVersionUpdated() && LoadStoredCopy()) return;
  const auto* builtIn = engine::Assets::Find<engine::TextAsset>("flight");
  if (!builtIn || builtIn->Text().empty()) return BrDebug::LogError(kFlightTag, "Flight data is not available");
  try {
    // The number inside the asset is dropped and 0 is given instead, which is how `FlightNumber`
    // tells the built-in tables apart.
    PutInForce(FlightServerResponseParser::ParseFlight(builtIn->Text()), 0);
  } catch (const std::runtime_error& failure) {
    BrDebug::LogError(kFlightTag, fmt::format("The built-in tables cannot be read: {}", failure.what()));
  }
}

void FlightHelper::ReloadFlightData() {
  // Retires the present tables first. Should the load then find nothing it can use, no tables are
  // in force, rather than the old ones.
  PutInForce({}, 0);
  LoadFlightData();
}

void FlightHelper::DownloadFlight() {
  const EnvironmentVariables& environment = GlobalContext::Environment();
  // The reply is read into tables on the thread that reads it, and not as a document first: a large one is read once.
  HttpRequest::Request(ServiceAddress(),
                       {{"appName", environment.CurrentPlatform().appName},
                        {"version", ApplicationInfo::Version()},
                        {"udid", ApplicationInfo::Udid()},
                        {"flight", environment.IsDebugBuild() ? "test" : "live"}},
                       environment.CurrentPlatform(), &FlightHelper::ParseTables,
                       {this, &FlightHelper::OnDownloadRead});
}

void FlightHelper::OnDownloadRead(bool isSuccess, TextReply<ParsedDownload>& reply, const std::string& error) {
  if (!isSuccess) return BrDebug::LogErrorFormat(kFlightTag, "Download flight failed: {0}", error);
  // `ParseTables` leaves `reply` empty, so the text is added here: `StoreDownload` needs it for
  // the file and for the error line.
  ParsedDownload download = std::move(reply.Read());
  download.reply = std::move(reply.body);
  StoreDownload(std::move(download));
}

void FlightHelper::OnFlightDownloaded(bool isSuccess, const std::string& result, const std::string& error) {
  if (!isSuccess) return BrDebug::LogErrorFormat(kFlightTag, "Download flight failed: {0}", error);
  // There is room for one parse. An unfinished one is waited for and stored first, so replies come
  // in force in the order they were handed in and none is lost when `parsing` is overwritten.
  if (parsing.valid()) StoreDownload(parsing.get());
  // std::async copies `result` for the new thread, so the caller's string may go as soon as this
  // returns.
  parsing = std::async(std::launch::async, ParseDownload, result);
  engine::State<engine::MainThreadQueue>().Post({this, &FlightHelper::AwaitDownload});
}

FlightHelper::ParsedDownload FlightHelper::ParseDownload(std::string reply) {
  // The parse comes before the move, as it still needs the text.
  ParsedDownload download = ParseTables(reply);
  download.reply = std::move(reply);
  return download;
}

// May run on another thread, so it logs nothing and lets no std::exception out: the message goes
// into `failure`. The problems found before the throw are kept, while the tables stay empty and
// the number 0.
FlightHelper::ParsedDownload FlightHelper::ParseTables(const std::string& reply) {
  ParsedDownload download;
  try {
    download.tables = FlightServerResponseParser::ParseFlight(reply, download.number, download.problems);
  } catch (const std::exception& failure) {
    download.failure = failure.what();
  }
  return download;
}

void FlightHelper::AwaitDownload() {
  // Two posts can be pending when a second reply came in during a parse. The first to find the
  // result takes it, and the other stops here.
  if (!parsing.valid()) return;
  // A wait of zero seconds only asks for the state, so the frame is not held up.
  if (parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return engine::State<engine::MainThreadQueue>().Post({this, &FlightHelper::AwaitDownload});
  }
  StoreDownload(parsing.get());
}

// Both download routes end here, on the main thread. A failure leaves the tables in force as they
// were.
void FlightHelper::StoreDownload(ParsedDownload download) {
  FlightServerResponseParser::Log(download.problems);
  try {
    // Thrown again so that a reply that does not parse and a save that fails share the one handler
    // below. Nothing has been written at this point.
    if (!download.failure.empty()) throw std::runtime_error(download.failure);
    // The copy and its version are one commit: the version is never stamped without the copy.
    FileHelper::SaveFile("", StoredCopy(), download.reply, false);
    BrDebug::DebugFormat(kFlightTag, "Flight #{0} downloaded", download.number);
    // Must come before the new stamp is set, since it reads the one that is about to be
    // overwritten.
    KeepVersionOfCopyOnDrop();
    Preferences::SetString(SaveKeys::LAST_FLIGHT_VERSION, ApplicationInfo::Version());
    // The tables are those that a reload of the stored copy would give.
    PutInForce(std::move(download.tables), download.number);
    // Posted after the swap, so that a listener that reads a value gets the new tables.
    EventCenter::PostEvent<OnFlightDownloadedEvent>();
  } catch (const std::exception& failure) {
    // Only the tables are moved out above, so the reply is still whole here. Its token is taken
    // out before it is logged.
    BrDebug::LogErrorFormat(kFlightTag, "Flight download failed, result = {0}, error = {1}",
                            ResultParser::WithoutToken(download.reply), failure.what());
  }
}

// Remembers the stamp of before this download and adds a handler that restores it. If the stamp
// was 1.4 and version 1.5 downloads a copy that is dropped, the stamp returns to 1.4, and the next
// launch of 1.5 passes over the stored copy.
void FlightHelper::KeepVersionOfCopyOnDrop() {
  // Stays without a value when there was no stamp, so that the handler deletes the key instead of
  // writing an empty version.
  std::optional<std::string> version;
  if (Preferences::HasKey(SaveKeys::LAST_FLIGHT_VERSION))
    version = Preferences::GetString(SaveKeys::LAST_FLIGHT_VERSION);
  // Called in the order of the downloads, so that the last one that the disk kept has the last word.
  const auto restore = [version = std::move(version)](const std::string& file) {
    // The signal also tells of other files, whose loss says nothing about this stamp.
    if (engine::DataFolder::PathOf(file) != StoredCopy()) return;
    version ? Preferences::SetString(SaveKeys::LAST_FLIGHT_VERSION, *version)
            : Preferences::DeleteKey(SaveKeys::LAST_FLIGHT_VERSION);
  };
  engine::DataFolder::Dropped().Add(&GlobalContext::Root(), restore);
}

bool FlightHelper::IsVersionUpdated() const {
  // Tests for a difference and not for a newer version, so going back to an older one counts as
  // well.
  return Preferences::GetString(SaveKeys::LAST_FLIGHT_VERSION) != ApplicationInfo::Version();
}

int FlightHelper::FlightNumber() const { return GlobalContext::Environment().IsDebugBuild() ? -1 : flightNumber; }

std::string FlightHelper::LastUpdateHash() const { return Preferences::GetString(SaveKeys::LAST_UPDATE_HASH); }

void FlightHelper::SetLastUpdateHash(std::string_view hash) {
  Preferences::SetString(SaveKeys::LAST_UPDATE_HASH, hash);
}

bool FlightHelper::LoadStoredCopy() {
  // Serves as the soundness check and as the load in one, so that a large text is parsed once. The
  // text it accepts is already in force when `LoadFile` returns.
  const auto putInForce = [this](const std::string& text) {
    try {
      int number = 0;
      // Parsed into a local first, so that a refused text leaves the present tables and number
      // alone.
      FlightTableMap tables = FlightServerResponseParser::ParseFlight(text, number);
      PutInForce(std::move(tables), number);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  return FileHelper::LoadFile("", StoredCopy(), false, putInForce).has_value();
}

// The one place where tables and number change, so that the two stay in step.
void FlightHelper::PutInForce(FlightTableMap tables, int number) {
  // Moved and not copied, because callers may hold pointers to these tables and rows. An empty map
  // is not kept, so a reload adds one entry and not two. The list grows with each replacement and
  // is never trimmed here.
  if (!flightData.empty()) retiredData.push_back(std::move(flightData));
  flightData = std::move(tables);
  flightNumber = number;
}

}  // namespace Brimsel
