/*
 * Covers the settings panel and what hangs on it: support mail, graphics presets and the request
 * for a rating. `SettingsTest` gives the game its service addresses, with the country lookup
 * pointing at a local server whose answers each test chooses, and collects the addresses that the
 * game opens instead of following them. `SupportTest` uses the game without such addresses.
 * Lookups run in the background, so mail is checked only after `AwaitLookups`.
 */
#include <fmt/core.h>

#include <thread>

#include "core/analytics/interaction_events.h"
#include "device/address_opener.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/time/clock.h"
#include "engine/ui/group.h"
#include "framework/global_context.h"
#include "game/event_recorder.h"
#include "game/screens/screens_test.h"
#include "screens/settings/game_settings_manager.h"
#include "support/folder_files.h"
#include "support/loopback_server.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

/// A game whose publisher has given its addresses.
class SettingsTest : public testing::ScreensTest {
 protected:
  void SetUp() override {
    // The server's address has to be in the file before `Restart`, which launches the game with
    // it. The doubled braces come out of `fmt::format` as single ones.
    const std::string addresses = fmt::format(
        R"(addresses: {{countryLookup: "{}/json", webHost: "https://example.org", supportEmail: help@example.org}})",
        server.Address());
    testing::SetFiles(dataFolder.Path(), {{"services.yaml", addresses}});
    Restart();
    device::AddressOpener::Opened().Add([this](const std::string& address) { opened.push_back(address); });
  }

  /// Closes the panel before the lookup can answer.
  void SendAndClose(const std::string& message) {
    player.Tap("Support Button");
    player.Tap("Support/Message");
    player.Type(message);
    // Both messages are sent directly, with no frame between them, so the panel is gone before an
    // answer can be handled.
    player.Require("Support").Send("Send");
    player.Require("Support").Send("HidePanel");
    AwaitLookups();
  }

  void AwaitLookups() {
    // Frames have to go on running for the game to take in an answer, and the short sleep leaves
    // the server time to give one.
    for (; engine::Http::PendingCount() > 0; RunFrames(1)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Moves the clock on and asks at once. The minutes of successive calls add up, so 9 and then 2
  // ask at 9 and at 11.
  bool AsksForARatingAfter(double minutes) {
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(minutes * 60));
    GameSettingsManager::OpenRateMePopupPanel();
    return player.IsShown("Rate Me");
  }

  testing::LoopbackServer server;
  std::vector<std::string> opened;
};

TEST_F(SettingsTest, AMailOutlivesItsPanelAndKeepsTheLastKnownCountry) {
  player.Tap("Settings Button");
  server.Answer("/json", R"({"countryCode": "DE"})");
  SendAndClose("Hi there + é&cc=x");
  // An answer that cannot be read leaves the "DE" from the first lookup in place.
  server.Answer("/json", "<html>");
  SendAndClose("Again");
  // Only a code as the lookup gives one is kept.
  server.Answer("/json", R"({"countryCode": "Deutschland"})");
  SendAndClose("Once more");
  player.Tap("Privacy");
  // The whole body is percent-encoded. A bare "&" in the message would end the body and begin
  // another field of the mail address, so it has to arrive as "%26".
  EXPECT_THAT(
      opened,
      ElementsAre(
          AllOf(StartsWith("mailto:help@example.org?subject=Hollow%20Spire%20Android%20Support&body=UDID%3a%20"),
                EndsWith("%2f%20DE%3cbr%3eMessage%3a%20Hi%20there%20%2b%20%c3%a9%26cc%3dx")),
          EndsWith("%20DE%3cbr%3eMessage%3a%20Again"), EndsWith("%20DE%3cbr%3eMessage%3a%20Once%20more"),
          "https://example.org/privacypolicy.php"));
}

TEST_F(SettingsTest, AMailDoesNotWaitLongForALookupThatNeverAnswers) {
  player.Tap("Settings Button");
  server.Answer("/json", "", testing::LoopbackServer::kNeverAnswers);
  // The mail has to go out before a request would time out by itself.
  const auto start = std::chrono::steady_clock::now();
  SendAndClose("Hello");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::duration<float>(engine::Http::kDefaultTimeOut));
  // No lookup has succeeded yet, so the place of the country stays empty.
  EXPECT_THAT(opened, ElementsAre(EndsWith("%2f%20%3cbr%3eMessage%3a%20Hello")));
}

TEST_F(SettingsTest, WithAnAddressThePanelInvitesAMessageAndSendWaitsForOne) {
  player.Tap("Settings Button");
  player.Tap("Support Button");
  EXPECT_EQ(player.TextOf("Support/Message/Hint"), "Write your message here");
  // Sending an empty message does nothing, not even a notice. The single entry in `opened` at the
  // end confirms that no mail came from this tap.
  player.Tap("Support/Send");
  EXPECT_FALSE(player.IsShown("Floating Text"));
  player.Tap("Support/Message");
  player.Type("Hi");
  player.Tap("Support/Send");
  AwaitLookups();
  EXPECT_THAT(opened, ElementsAre(EndsWith("Message%3a%20Hi")));
}

/// The game as shipped, with no address to write to.
using SupportTest = testing::ScreensTest;

TEST_F(SupportTest, WithoutAnAddressThePanelSaysSoForAsLongAsItIsOpen) {
  constexpr char kNotice[] = "Support mail is not set up yet";
  // The text can still count as shown after it has faded out, so its alpha is looked at as well.
  const auto floats = [this] {
    return player.IsShown("Floating Text") && player.Require("Floating Text").Require<engine::Group>().Alpha() > 0;
  };
  player.Tap("Settings Button");
  player.Tap("Support Button");
  EXPECT_EQ(player.TextOf("Floating Text"), kNotice);
  player.Wait(3);
  // The first notice has to be gone, or the one expected after the tap on Send could not be told
  // from it.
  ASSERT_FALSE(floats());
  EXPECT_EQ(player.TextOf("Support/Message/Hint"), kNotice);
  EXPECT_FALSE(player.CanTap("Support/Message"));
  player.Tap("Support/Send");
  EXPECT_TRUE(floats());
  EXPECT_EQ(player.TextOf("Floating Text"), kNotice);
}

TEST_F(SettingsTest, ARemoteSupportAddressCountsOnlyWhenItIsPlain) {
  for (const auto& [remote, used] : {std::pair{"care+1@example.com", "care+1@example.com"},
                                     {"a@example.com?attach", "help@example.org"},
                                     {"a@example.com,b@example.com", "help@example.org"},
                                     {"nobody", "help@example.org"}}) {
    // The good address comes first, so each bad one also shows that the game falls back to its own
    // address and does not keep the last remote one.
    Brimsel::GlobalContext::Flight()
        .FlightData()
        .at("GameConfig")
        .AddData(fmt::format("pk_Id=SupportEmail;ConfigValue={};", remote));
    GameSettingsManager::LoadFlights();
    EXPECT_EQ(GameSettingsManager::SupportEmail(), used);
  }
}

TEST_F(SettingsTest, AStoredPresetOutOfRangeSetsOnlyTheQualityLevelUntilAStepReachesAPreset) {
  SaveFile::Save("GraphicsSettingsPresetIndex", 7);
  Restart();
  // Index 7 is brought down to the highest quality level, 2, and -3 further on is brought up to 0.
  // No preset belongs to either, so the render scale stays at 1.
  EXPECT_EQ(engine::Graphics::QualityLevel(), 2);
  EXPECT_EQ(engine::Graphics::RenderScale(), 1);

  SaveFile::Save("GraphicsSettingsPresetIndex", -3);
  Restart();
  EXPECT_EQ(engine::Graphics::QualityLevel(), 0);
  player.Tap("Settings Button");
  const std::string authored = player.TextOf("Graphics/Preset");
  const testing::EventRecorder<SettingsChangedEvent> changes;
  player.Tap("Graphics/Up");
  // A step moves the stored index itself, from -3 to -2, and not the level it was limited to. The
  // label keeps its authored text until a preset is reached.
  EXPECT_EQ(SaveFile::Load("GraphicsSettingsPresetIndex", 0), -2);
  EXPECT_EQ(player.TextOf("Graphics/Preset"), authored);
  EXPECT_EQ(engine::Graphics::RenderScale(), 1);
  // Two more steps lead over -1 to 0, the first real preset. Only that one is reported as a
  // change.
  player.Tap("Graphics/Up");
  player.Tap("Graphics/Up");
  EXPECT_EQ(player.TextOf("Graphics/Preset"), "Low");
  EXPECT_EQ(engine::Graphics::RenderScale(), 0.5f);
  EXPECT_THAT(changes.Each(&SettingsChangedEvent::Choice), ElementsAre("low"));
}

TEST_F(SettingsTest, ARatingIsAskedForAfterADelayThenAfterACooldownUntilNever) {
  // The first request falls due between 9 and 11 minutes.
  EXPECT_FALSE(AsksForARatingAfter(9));
  ASSERT_TRUE(AsksForARatingAfter(2));
  player.Tap("Rate Me/Later");
  Restart();
  // After "Later" the wait starts anew and is longer, between 19 and 21 minutes, and it holds
  // across a restart.
  EXPECT_FALSE(AsksForARatingAfter(19));
  ASSERT_TRUE(AsksForARatingAfter(2));
  player.Tap("Rate Me/Never");
  Restart();
  // Ten hours bring no further request after "Never", and the count stays at the two that were
  // shown.
  EXPECT_FALSE(AsksForARatingAfter(600));
  EXPECT_EQ(SaveFile::Load("RateMeAttempts", 0), 2);
}

}  // namespace
}  // namespace Scripts
