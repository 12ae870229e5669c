/*
 * Follows flight tables from a server's reply to the values the game reads, and tests the parsers
 * on the way. The download tests add a Probe table to the built-in ones, so that one lookup tells
 * which tables are in force. They then restart the game under server failures, a changed version,
 * a full disk or a damaged copy. The parsing tests call the parsers directly with small replies,
 * where odd rows, numbers and envelopes each have a fixed outcome.
 */
#include <cerrno>

#include "engine/storage/data_folder.h"
#include "engine/storage/disk.h"
#include "engine/storage/preferences.h"
#include "framework/flight/flight_server_response_parser.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/parse_api.h"
#include "framework/requests/result_parser.h"
#include "framework/save/save_keys.h"
#include "game/services/service_test.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using Brimsel::GlobalContext;
using Brimsel::ParseApi;
using Brimsel::ResultParser;

using FlightDownload = ServerTest;
using Parsing = ServiceTest;

// Rows go into the JSON text unescaped, so they must hold no quotes or backslashes. The flight
// number is a string here and a plain number in FullReply, and both are read as 12. An empty list
// gives a valid reply without tables.
std::string Reply(const std::vector<std::string>& rows) {
  std::string list;
  for (const std::string& row : rows) {
    list += fmt::format(R"({}{{"dataType":"Probe","dataValue":"{}"}})", list.empty() ? "" : ",", row);
  }
  return R"({"result":{"flight":"12","summaryData":[)" + list + "]}}";
}

/// A download that adds a table to the built-in ones, which the game needs to start.
std::string FullReply() {
  // Everything up to the first '[' gives way to a new opening with the Probe row, and the rest of
  // the built-in text follows with its own closing brackets. This relies on that '[' opening the
  // list of tables, and on the list not being empty, as the new row ends in a comma.
  std::string reply = engine::Assets::Load<engine::TextAsset>("flight").Text();
  reply.replace(0, reply.find('[') + 1,
                R"({"result":{"flight":12,"summaryData":[{"dataType":"Probe","dataValue":"pk_Id=a;Coins=20;"},)");
  return reply;
}

// Gives 20 under the tables of FullReply and -1 under the built-in ones, which have no such table.
int Probe() { return GlobalContext::Flight().GetFlightValue("Probe", "a", "Coins", -1); }

TEST_F(FlightDownload, ComesInForceAndServesLaterLaunchesWhateverTheServerDoes) {
  EXPECT_THAT(FormsSentTo("/flight"),
              ElementsAre(Form{{"appName", "game"}, {"version", "1.0.0"}, {"udid", Udid()}, {"flight", "live"}}));
  // The reference is taken before the download and read after it, so the row must outlive the
  // change of tables.
  const Brimsel::FlightRowData& kept =
      GlobalContext::Flight().GetFlightTableData("GameConfig")->GetRowData("rateMeInitial");
  int heard = 0;
  // Probe runs inside the listener, so a result of 20 means the new tables are already in force
  // when the event is raised.
  Brimsel::EventCenter::RegisterEvent<Brimsel::OnFlightDownloadedEvent>([&] { heard = Probe(); });
  server.Answer("/flight", FullReply());
  GlobalContext::Flight().DownloadFlight();
  Settle();
  EXPECT_EQ(heard, 20);
  EXPECT_EQ(kept.GetValue("value", 0), 10);

  // The parameter is there for ForEachFailure, which passes a bool; the outcome must be the same
  // for either value.
  const auto expectKept = [&](bool) {
    Restart();
    EXPECT_EQ(Probe(), 20);
    EXPECT_EQ(GlobalContext::Flight().FlightNumber(), 12);
    const Files files = ReadFiles(dataFolder.Path());
    EXPECT_EQ(files.at("flight/flight.txt"), FullReply());
    EXPECT_THAT(files.at("backup"), Not(HasSubstr("Probe"))) << "each commit would write the copy again";
  };
  ForEachFailure("/flight", expectKept);
  // A successful reply without tables must not displace the kept copy either.
  server.Answer("/flight", Reply({}));
  expectKept(true);

  // The game runs as 1.0.0, so a copy marked 0.9 is passed over, and the server still offers no
  // tables to replace it.
  engine::Preferences::SetString(Brimsel::SaveKeys::LAST_FLIGHT_VERSION, "0.9");
  Restart();
  EXPECT_EQ(Probe(), -1);
  EXPECT_EQ(GlobalContext::Flight().FlightNumber(), 0);
}

TEST_F(FlightDownload, TheTablesOfAReplyComeInForceInALaterFrame) {
  GlobalContext::Flight().OnFlightDownloaded(true, FullReply(), "");
  EXPECT_EQ(Probe(), -1);
  EXPECT_TRUE(GlobalContext::Flight().IsParsingDownload());
  Settle();
  EXPECT_EQ(Probe(), 20);
}

TEST_F(FlightDownload, ACopyThatFindsNoRoomServesItsLaunchAndLeavesTheVersionOfTheOneKept) {
  server.Answer("/flight", FullReply());
  Restart();
  // The first copy must be on the disk before the rig is set, or the later launch would have no
  // old file to pass over.
  ASSERT_TRUE(engine::DataFolder::Flush());
  // The copy on the disk is of an earlier version of the game, which this one does not read.
  engine::Preferences::SetString(Brimsel::SaveKeys::LAST_FLIGHT_VERSION, "0.9");
  // Only the temporary file of the flight copy fails; 0 lets other writes through, preferences
  // among them.
  engine::DataFolder::GetDisk().Rig(
      [](const std::string& path) { return path.ends_with("flight.txt.tmp") ? ENOSPC : 0; });
  std::string reply = FullReply();
  // The 8 is the length of "Coins=20". A different number tells the new tables from those in the
  // old file.
  reply.replace(reply.find("Coins=20"), 8, "Coins=30");
  GlobalContext::Flight().OnFlightDownloaded(true, reply, "");
  Settle();
  EXPECT_TRUE(engine::DataFolder::Flush()) << "a copy that finds no room is dropped, and is no failure";
  EXPECT_EQ(Probe(), 30);
  // Were the version moved to 1.0.0 here, the next launch would take the old file for its own and
  // read 20.
  EXPECT_EQ(engine::Preferences::GetString(Brimsel::SaveKeys::LAST_FLIGHT_VERSION), "0.9");

  engine::DataFolder::GetDisk().Rig({});
  // With the server failing, no fresh download can hide what was read from the disk.
  server.Answer("/flight", "", 503);
  Restart();
  EXPECT_EQ(Probe(), -1);
  EXPECT_EQ(GlobalContext::Flight().FlightNumber(), 0);
}

TEST_F(FlightDownload, ADamagedCopyWithoutABackupGivesWayToTheBuiltInTables) {
  server.Answer("/flight", FullReply());
  Restart();
  // Quitting first lets the game finish its writes before the folder is read.
  Quit();
  Files files = ReadFiles(dataFolder.Path());
  files.erase("backup");
  files.erase("copies/flight/flight.txt");
  files.erase("services.yaml");
  // A hundred bytes cut the JSON short, and with the backup and the copy erased there is nothing
  // to mend it from.
  files.at("flight/flight.txt").resize(100);
  SetFiles(dataFolder.Path(), files);
  Start();
  EXPECT_EQ(Probe(), -1);
  EXPECT_EQ(GlobalContext::Flight().GetSetting("rateMeInitial", 0), 10);
}

TEST_F(Parsing, RowsKeepTheirQuirks) {
  using Parser = Brimsel::FlightServerResponseParser;
  int number = 0;
  // The first row comes before any pk_ column is known and is dropped with an error. In "A=x=y"
  // the value ends at the second '=', and "B=lost" is dropped for want of a closing semicolon. The
  // second row b replaces the first whole, so its B is gone, but it keeps the first place. The
  // last row is accepted with an empty key.
  const auto tables =
      Parser::ParseFlight(Reply({"A=1;", "pk_K=b;A=1;B=2;", "pk_K=a;A=x=y;B=lost", "pk_K=b;A=3;", "A=4;"}), number);
  EXPECT_THAT(TakeErrors(), ElementsAre("Flight> Primary key not found A=1;"));
  EXPECT_EQ(number, 12);
  std::vector<std::string> rows;
  for (const auto& row : tables.at("Probe"))
    rows.push_back(row.Key + ":" + row.GetValue("A", "") + row.GetValue("B", "-"));
  EXPECT_THAT(rows, ElementsAre("b:3-", "a:x-", ":4-"));
  EXPECT_EQ(tables.at("Probe").GetValue("a", "A", 7), 7);
  // An empty cell between two semicolons throws, unlike the oddities above.
  EXPECT_ANY_THROW(Parser::ParseFlight(Reply({"pk_K=a;;"})));
}

TEST_F(Parsing, ANumberOutsideItsReadersRangeGivesTheDefaultAndOneWarning) {
  const auto tables = Brimsel::FlightServerResponseParser::ParseFlight(
      Reply({"pk_K=a;Low=-0.5;High=1000.5;Edge=1000;Nan=nan;Big=1e39;"}));
  const Brimsel::FlightTableData& table = tables.at("Probe");
  // Both ends belong to the range, so Edge is accepted at 1000. Nan is refused, as is Big, since
  // 1e39 is beyond what a float can hold.
  constexpr Brimsel::FlightRange<float> kRange{0, 1000};
  const std::pair<const char*, float> cases[] = {{"Low", 7}, {"High", 7}, {"Edge", 1000}, {"Nan", 7}, {"Big", 7}};
  // Four refused cells are read in two ways and in two passes, sixteen reads in all, and still
  // give four warnings.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [column, expected] : cases) {
      EXPECT_EQ(table.GetValue("a", column, 7.0f, kRange), expected) << column;
      EXPECT_EQ(table.GetRowData("a").GetValue(column, 7.0f, kRange), expected) << column;
    }
  }
  EXPECT_EQ(table.GetValue("a", "Low", -2.0f, kRange), -2) << "the reader's own default is never refused";
  EXPECT_EQ(std::ranges::count_if(logLines, [](const std::string& line) { return line.find("is not a") != line.npos; }),
            4)
      << "one warning for each refused cell";
  EXPECT_THAT(logLines,
              Contains("Flight> Probe, row a, column Low: -0.5 is not a number between 0 and 1000; 7 is used instead"));

  const auto coins = Brimsel::FlightServerResponseParser::ParseFlight(Reply({"pk_K=b;Coins=-1000000000;"}));
  EXPECT_EQ(coins.at("Probe").GetValue("b", "Coins", 16, Brimsel::FlightRanges::COUNT), 16);
}

TEST_F(Parsing, ValuesConvertOrThrow) {
  EXPECT_TRUE(ParseApi::ParseObject<bool>("1") && ParseApi::ParseObject<bool>(" tRUE ") &&
              !ParseApi::ParseObject<bool>("0"));
  EXPECT_EQ(ParseApi::ParseObject<int>(" +42 "), 42);
  EXPECT_EQ(ParseApi::ParseObject<float>("-1,000.5"), -1000.5f);
  // The word "true" may have spaces around it, but the digit may not.
  for (const char* text : {"yes", "2", " 1"})
    EXPECT_THROW(ParseApi::ParseObject<bool>(text), Brimsel::ParseError) << text;
  // 2147483648 is one more than the largest 32-bit int.
  for (const char* text : {"4.2", "", "2147483648"})
    EXPECT_THROW(ParseApi::ParseObject<int>(text), Brimsel::ParseError) << text;

  const engine::Node data =
      ResultParser::ParseDictionary(R"({"result":{"map":{"1":1,"01":0},"none":null,"flag":true}})");
  // The keys "1" and "01" both become 1, so one entry is left, with the value given for "01".
  EXPECT_THAT((ParseApi::ParseDict<int, bool>(data, "map")), ElementsAre(Pair(1, false)));
  EXPECT_EQ(ParseApi::ParseDict(data, "none", 5), 5);
  EXPECT_EQ(ParseApi::ParseDict<std::string>(data, "flag", ""), "True");
}

TEST_F(Parsing, OnlyAWholeEnvelopeIsASuccess) {
  // The expected text is success, timestamp and error code. The status is case-sensitive, a null
  // result is allowed, and a fractional timestamp is refused and reads as 0.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"status":"ok","result":null,"timestamp":5})", "true 5 "},
      {R"({"status":"OK","result":{},"timestamp":5})", "false 5 "},
      {R"({"status":"ok","result":{},"timestamp":5.5})", "false 0 "},
      {R"({"status":"ok","result":{},"error":{"code":"E1","message":null,"details":""}})", "false 0 E1"},
      {"[]", "false 0 "},
  };
  for (const auto& [reply, expected] : cases) {
    const auto result = ResultParser::ParseResult<Brimsel::HttpRequestResult>(true, reply, "");
    EXPECT_EQ(fmt::format("{} {} {}", result.isSuccess, result.timestamp, result.errorCode), expected) << reply;
  }
  EXPECT_TRUE(ResultParser::ParseDictionary(R"({"result":[]})").IsNull());
  EXPECT_TRUE(ResultParser::ParseDictionary("{}").IsMap());
}

}  // namespace
}  // namespace testing
