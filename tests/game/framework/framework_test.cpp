/*
 * Tests the services beneath the game: its single root object, encryption and signing, outgoing
 * requests, the save document and the debug log. Most tests call one service directly and compare
 * exact texts. The save test writes through one launch and reads through the next, so it covers
 * the way to the disk and back.
 */
#include "device/hash_generator.h"
#include "engine/assets/json.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "framework/br_debug.h"
#include "framework/files/aes.h"
#include "framework/global_context.h"
#include "framework/requests/http_request.h"
#include "framework/requests/platform_helper.h"
#include "framework/requests/result_parser.h"
#include "framework/save/save_data_helper.h"
#include "game/services/service_test.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using Brimsel::GlobalContext;
using Brimsel::SaveDataHelper;

using Framework = ServiceTest;

TEST_F(Framework, HasOneRootAndKnowsItsFirstLaunch) {
  const GlobalContext* first = GlobalContext::Instance();
  const engine::Ref<engine::Object> second = Spawn("components: {GlobalContext: {}}");
  RunFrames(2);
  // The reference turns empty once its object is destroyed, so the second root must have removed
  // itself within two frames.
  EXPECT_FALSE(second);
  EXPECT_EQ(GlobalContext::Instance(), first);
  EXPECT_TRUE(GlobalContext::Root().IsFirstLaunch());
  Start();
  EXPECT_FALSE(GlobalContext::Root().IsFirstLaunch());
}

TEST_F(Framework, MakesNoRequestAsShipped) {
  Launch();
  Spawn("components: {GlobalContext: {}}");
  // RunFrames sits in the loop's step, so the count is also checked before the first frame.
  for (int frame = 0; frame < 5; ++frame, RunFrames(1)) EXPECT_EQ(engine::Http::PendingCount(), 0);
}

// The expected texts were made with `openssl enc -aes-256-ecb -a -A` and `openssl dgst -sha256 -hmac`.
TEST_F(Framework, CipherAndSignatureAgreeWithOpenSsl) {
  // The text is exactly sixteen bytes, as é takes two in UTF-8. Padding therefore adds a whole
  // second block, and 32 bytes make 44 Base64 characters.
  EXPECT_EQ(Brimsel::AES::Encrypt("sixteen bytes é"), "Qd2qDYlJrhX10H8oCVzVlEUH8SWhRLR9+Fuj5eb9dQk=");
  EXPECT_EQ(Brimsel::AES::Decrypt("Qd2qDYlJrhX10H8oCVzVlEUH8SWhRLR9+Fuj5eb9dQk=\n"), "sixteen bytes é");
  // Text that is not Base64 comes back unchanged, with an error that must not quote it.
  EXPECT_EQ(Brimsel::AES::Decrypt("{\"private\":1}"), "{\"private\":1}");
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Encryption> Decrypt"), Not(HasSubstr("private")))));

  // The hash takes 32 characters and a closing zero, 33 bytes in all. The seven '#' left at the
  // end show that nothing is written past them.
  std::string buffer(40, '#');
  device::generateHash(engine::Json::WriteObject({{"b", "é\n"}, {"a", "/"}}).c_str(), "key", buffer.data());
  EXPECT_EQ(buffer, std::string("93f80327262db8c299212ddd63a030f4") + '\0' + "#######");
}

TEST_F(Framework, AsksTheSignerThreeTimesAndThenDropsTheRequest) {
  struct SlowSigner : Brimsel::IPlatform {
    explicit SlowSigner(int failures) : failures(failures) {}
    void GetHash(const std::string&, const std::string&, std::string& result) override {
      // Gives an empty hash while failures remain and "x" from then on.
      result = std::string(failures-- > 0 ? 0 : 1, 'x');
    }
    int failures;
  };
  for (const int failures : {3, 2}) {
    Brimsel::PlatformHelper::Instance().SetPlatformBridge(std::make_unique<SlowSigner>(failures));
    Brimsel::HttpRequest::Request("http://127.0.0.1:1", {}, {}, {});
    // Three failures use up the three attempts and leave 0 requests pending. After two failures
    // the third attempt succeeds and leaves 1. So only the first case reports an error.
    EXPECT_EQ(engine::Http::PendingCount(), 3 - failures);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("HttpRequest> Empty hash"));
}

using SignedRequests = ServerTest;

// The hash is the first half of what `openssl dgst -sha256 -hmac onetwothree` makes of
// {"name":"Ann","token":null,"empty":"","publicKey":"public"}
TEST_F(SignedRequests, AFieldWithoutAValueIsSignedAsNullAndLeftOutOfTheForm) {
  Brimsel::HttpRequest::RequestPlatform("/form", {{"name", "Ann"}, {"token", std::nullopt}, {"empty", ""}}, {});
  Settle();
  EXPECT_THAT(
      server.Requests(),
      Contains(FieldsAre("/form", ElementsAre(Pair("name", "Ann"), Pair("empty", ""), Pair("publicKey", "public"),
                                              Pair("hash", "4e81a8198e802ea2f9b71bee616eeffc")))));
}

TEST_F(Framework, TheSaveDocumentIsMaskedEncryptedAndWrittenEvenAtTheLastMoment) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  const std::map<int, bool> steps{{0, true}, {3, false}};
  SaveDataHelper& written = SaveDataHelper::Instance();
  written.SetInt("largest", kLargest);
  written.SetBool("no", false);
  written.SetDouble("half", 0.5);
  // NaN is refused with an error and 0.5 stays, as the list does when infinity is offered below;
  // hence the two errors.
  written.SetDouble("half", std::nan(""));
  written.SetList<float>("list", {1.5f, 2});
  written.SetList<float>("list", {INFINITY});
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  written.SetDictionary("steps", steps);
  written.SetString("text", "5");
  written.SetInt("gone", 1);
  EXPECT_TRUE(written.DeleteKey("gone"));
  // The largest number must not appear in plain digits, and the deleted key still leaves a trace
  // under "__gone".
  EXPECT_THAT(written.Serialize(), AllOf(Not(HasSubstr("2147483647")), HasSubstr("__gone")));
  // Nothing is flushed by hand, so the relaunch itself must bring the pending values to the disk.
  Start();

  const SaveDataHelper& read = SaveDataHelper::Instance();
  EXPECT_TRUE(Brimsel::AES::IsBase64String(ReadFiles(dataFolder.Path()).at("saveData")));
  EXPECT_EQ(read.GetInt("largest", 0), kLargest);
  EXPECT_FALSE(read.GetBool("no", true));
  EXPECT_EQ(read.GetDouble("half", 0), 0.5);
  EXPECT_THAT(read.GetList<float>("list", {}), ElementsAre(1.5f, 2));
  EXPECT_EQ((read.GetDictionary<int, bool>("steps", {})), steps);
  // A string is not converted, even if it looks like a number, so the default comes back.
  EXPECT_EQ(read.GetInt("text", -1), -1);
  EXPECT_FALSE(read.HasKey("gone"));
  // A masked float is stored in two parts. Here they lie 6e38 apart, beyond the float limit of
  // about 3.4e38, so the default 1 is given instead of infinity.
  EXPECT_EQ(Brimsel::SaveData(R"({"_a":3e38,"__a":-3e38})").GetFloat("a", 1), 1);
}

class DebugBuild : public RulesTest {
  engine::Setup MakeSetup() override {
    // Only the asset folders and types are taken over from RulesTest; the remaining fields keep
    // their defaults.
    return {.assetFolders = RulesTest::MakeSetup().assetFolders,
            .isDevelopmentBuild = true,
            .types = RulesTest::MakeSetup().types};
  }
};

TEST_F(DebugBuild, LogsWhatAReleaseKeepsQuietButNeverAToken) {
  Brimsel::BrDebug::DebugFormat("Flight", "#{0}", 12);
  EXPECT_THAT(logLines, Contains("Flight> #12, #### frame = 0, time = 0s"));
  // Both closing braces are missing, so parsing fails and the error quotes the reply, with the
  // token's value taken out.
  Brimsel::ResultParser::ParseDictionary(R"({"result":{"name":"Ann","token":"s3cret")");
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Ann"), Not(HasSubstr("s3cret")))));
}

}  // namespace
}  // namespace testing
