/*
 * Tests the update prompt and the rating prompt through the alerts they show and the callbacks
 * they answer. Update data comes from the test server as text records, and addresses the game
 * tries to open are collected in a list. Rating is driven by a counter and by the version stored
 * in the preferences.
 */
#include "device/address_opener.h"
#include "engine/storage/preferences.h"
#include "framework/global_context.h"
#include "framework/save/save_keys.h"
#include "game/services/service_test.h"
#include "services/prompts/app_update_helper.h"
#include "services/prompts/rate_me_helper.h"

namespace testing {
namespace {

using Brimsel::AppUpdateHelper;
using Brimsel::RateMeHelper;

constexpr char kUpdatePath[] = "/brimselFlights/getData.php";

class Prompts : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    device::AddressOpener::Opened().Add([this](const std::string& address) { opened.push_back(address); });
  }

  void Publish(const std::string& values) {
    // The reply holds a record for another application first, so the check has to pick the one
    // whose key is game and not simply the first.
    server.Answer(
        kUpdatePath,
        "dataType=applications;;;dataValue=key=other;x\ndataType=applications;;;dataValue=key=game;" + values);
  }
  /// What a check shows, or whether it lets the player go on.
  std::string Check() {
    isDone = false;
    AppUpdateHelper::Instance().CheckAppUpdate([this] { isDone = true; });
    Settle();
    driver.Wait(0.5f);
    // Three outcomes are told apart: the buttons of an alert, "done" when the callback ran without
    // one, and "silent" when neither happened.
    return driver.IsShown("Alert") ? driver.TextOf("Alert/Buttons") : isDone ? "done" : "silent";
  }

  std::vector<std::string> opened;
  bool isDone = false;
};

std::string Update(const char* build, int isOptional, int showUpdate = 1, int lowestSystem = 21) {
  return fmt::format(
      "latestBuild={};isOptional={};showUpdate={};lowestSupportedSystemVersion={};optionalReminderInterval=2", build,
      isOptional, showUpdate, lowestSystem);
}

TEST_F(Prompts, AnUpdateIsOfferedOnlyWhenItIsNewerWantedAndWouldRun) {
  // While the server fails, the check neither shows an alert nor calls back.
  ForEachFailure(kUpdatePath, [this](bool) { EXPECT_EQ(Check(), "silent"); });
  const std::pair<std::string, const char*> cases[] = {
      {Update("1.0.0", 0), "done"},          {Update("1.0", 0), "done"}, {Update("2.0", 0, 0), "done"},
      {Update("2.0", 0, 1, 99), "done"},     {Update("two", 0), "done"}, {Update("2.0", 0) + ";", "silent"},
      {Update("1.0.0.0", 0), "Update Now!"},
  };
  for (const auto& [values, expected] : cases) {
    Publish(values);
    EXPECT_EQ(Check(), expected) << values;
  }
  driver.Tap("Alert/Accept");
  EXPECT_THAT(opened, ElementsAre("https://store"));
  // Accepting a forced update opens the store but keeps the alert up and the callback uncalled, so
  // the game cannot go on.
  EXPECT_TRUE(driver.IsShown("Alert") && !isDone) << "a forced update was got past";
  EXPECT_THAT(
      FormsSentTo(kUpdatePath),
      Each(Form{{"appName", "platform.brAppUpdates"}, {"udid", Udid()}, {"version", "1.0"}, {"flight", "live"}}));
}

TEST_F(Prompts, AnOptionalUpdateStaysAwayForItsInterval) {
  Publish(Update("1.10", 1));
  // An empty name stands for a check that shows nothing. With an interval of 2, Cancel buys two
  // quiet checks and the third asks again; Accept buys none, so the last check asks at once.
  for (const char* button : {"Cancel", "", "", "Accept", "Cancel"}) {
    EXPECT_EQ(Check(), *button ? "Later | Update Now!" : "done");
    if (*button) driver.Tap(std::string("Alert/") + button);
    EXPECT_TRUE(isDone);
  }
}

TEST_F(Prompts, ARatingIsAskedForByCountAndAnewAfterAnUpdate) {
  RateMeHelper& rating = RateMeHelper::Instance();
  const auto asksAt = [&] {
    std::vector<int> counts;
    for (; rating.RateMeCounter() < 45; rating.AddRateMeCounter()) {
      if (rating.ShouldShowRateMe()) counts.push_back(rating.RateMeCounter());
    }
    return counts;
  };
  EXPECT_THAT(asksAt(), ElementsAre(10, 40));

  // The value is percent-encoded and reads mailto:x. Accepting the rating must not open it, as the
  // empty list of addresses shows.
  Brimsel::GlobalContext::Flight().FlightData().at("GameConfig").AddData("pk_Id=rateMeURL_Android;value=mailto%3Ax;");
  std::optional<bool> isRated;
  rating.ShowRateMe([&](bool answer) { isRated = answer; });
  driver.Wait(0.5f);
  EXPECT_EQ(driver.TextOf("Alert/Title"), "Love Hollow Spire?");
  driver.Tap("Alert/Accept");
  driver.Wait(1.5f);
  // The first Accept only leads to a second alert; the caller is answered after that one is
  // accepted.
  EXPECT_EQ(isRated, std::nullopt);
  driver.Tap("Alert/Accept");
  EXPECT_EQ(isRated, true);
  EXPECT_TRUE(rating.HasRated());
  EXPECT_THAT(opened, IsEmpty());

  engine::Preferences::SetString(Brimsel::SaveKeys::LAST_RATE_ME_VERSION, "0.9");
  rating.CheckVersionUpgrade();
  // The counter must have started over for the loop to run at all, since it stopped at 45. After
  // an update the prompts come five counts earlier than 10 and 40.
  EXPECT_THAT(asksAt(), ElementsAre(5, 35));
}

class ProbePopup : public Brimsel::BasePopup {
 public:
  // Puts the popup under the root object, which is where the test looks for it.
  engine::Object* GetParentTransform() const override { return &Brimsel::GlobalContext::Root().Owner(); }
};

TEST_F(Prompts, AnAuthoredPopupTakesTheAlertsPlace) {
  AddTypes<ProbePopup>();
  engine::Object& original = Spawn("{active: true, components: {ProbePopup: {}}}");
  std::optional<bool> isRated;
  RateMeHelper::Instance().ShowRateMeWithCustomPopup(original.Require<ProbePopup>(), {},
                                                     [&](bool answer) { isRated = answer; });
  // The helper shows a copy and leaves the authored popup alone. The reference turns empty once
  // the copy is destroyed, which takes a frame after closing.
  const engine::Ref<ProbePopup> copy = Brimsel::GlobalContext::Root().Owner().GetInChildren<ProbePopup>();
  copy->Owner().Send("OnClickClose");
  RunFrames(1);
  EXPECT_EQ(isRated, false);
  EXPECT_FALSE(copy || driver.IsShown("Alert"));
}

}  // namespace
}  // namespace testing
