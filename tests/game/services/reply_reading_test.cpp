/*
 * Checks how the country lookup treats what the server sends: a reply of megabytes must not hold
 * up a frame, and only a code of two letters is returned and stored. Both tests go through
 * `LookUp`, which runs frames until the answer is there and times each one.
 */
#include <fmt/core.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/assets/json.h"
#include "engine/net/http.h"
#include "engine/storage/preferences.h"
#include "framework/save/save_keys.h"
#include "game/services/service_test.h"
#include "services/analytics/geo_helper.h"

namespace testing {
namespace {

using Brimsel::GeoHelper;
using Brimsel::SaveKeys;
using engine::Preferences;

constexpr char kLookup[] = "/brimselPlatform2/getCountryWithIP.php";

class ReplyReading : public ServerTest {
 protected:
  /// Asks for the country and runs frames until it is answered; `longestFrame` is the longest of them.
  std::string LookUp(double& longestFrame) {
    std::optional<std::string> answer;
    GeoHelper::Instance().GetCounrtyCode([&](const std::string& code) { answer = code; });
    longestFrame = 0;
    // Runs on until no request is pending, even after the answer, so that nothing of this lookup
    // reaches into the next.
    while (!answer || engine::Http::PendingCount() > 0) {
      const auto start = std::chrono::steady_clock::now();
      RunFrames(1);
      longestFrame = std::max(longestFrame, Seconds(start));
      // The pause lies outside the measured time.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *answer;
  }

  std::string LookUp() {
    double ignored = 0;
    return LookUp(ignored);
  }

  static double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

TEST_F(ReplyReading, NoFrameWaitsWhileALargeReplyIsRead) {
  // Some megabytes of the configuration's shape, and no country.
  std::string rows = R"({"dataType": "MonsterArray", "dataValue": "pk_Id=101;Monster_Array=0;"})";
  // Each round doubles the list, so 16 rounds make 65,536 entries of some 73 bytes, about 4.8
  // million bytes.
  for (int row = 0; row < 16; ++row) rows += ", " + rows;
  const std::string reply = Envelope(fmt::format(R"({{"summaryData": [{}]}})", rows));
  const auto start = std::chrono::steady_clock::now();
  engine::Json::Parse(reply);
  const double readSeconds = Seconds(start);

  server.Answer(kLookup, reply);
  double longestFrame = 0;
  EXPECT_EQ(LookUp(longestFrame), "");
  // The limit is a share of this machine's own parsing time, so a frame that parsed the reply
  // itself would exceed it on a slow or a fast machine.
  EXPECT_LT(longestFrame, readSeconds / 3) << fmt::format("{} bytes read in {:.3f} s", reply.size(), readSeconds);
}

TEST_F(ReplyReading, OnlyTwoLettersAreKeptAsTheCountry) {
  const std::string longCode(100'000, 'D');
  const std::pair<std::string, const char*> codes[] = {{"Deutschland", ""}, {longCode, ""}, {"DE", "DE"}};
  for (const auto& [code, kept] : codes) {
    server.Answer(kLookup, Envelope(engine::Json::WriteObject({{"countryCode", code}})));
    EXPECT_EQ(LookUp(), kept);
    EXPECT_EQ(Preferences::GetString(SaveKeys::GEO_CACHED_COUNTRY_CODE), kept);
  }

  // What an earlier version stored of a reply is no code: it is dropped, and the country looked up again.
  Preferences::SetString(SaveKeys::GEO_CACHED_COUNTRY_CODE, longCode);
  // The server last said DE, so GB can only come from a new request.
  server.Answer(kLookup, Envelope(R"({"countryCode": "GB"})"));
  EXPECT_EQ(LookUp(), "GB");
  EXPECT_EQ(Preferences::GetString(SaveKeys::GEO_CACHED_COUNTRY_CODE), "GB");
}

}  // namespace
}  // namespace testing
