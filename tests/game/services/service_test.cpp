/*
 * Starts the game for the service tests, with or without a loopback server, and gives them the
 * means to make that server fail and to read back what it was sent. `SetUp` writes the settings
 * before the launch, so the services find the server's address in them.
 */
#include "game/services/service_test.h"

#include "device/hash_generator.h"
#include "engine/assets/json.h"
#include "framework/application_info.h"
#include "framework/files/aes.h"
#include "framework/global_context.h"
#include "framework/requests/http_request.h"
#include "support/folder_files.h"

namespace testing {

void ServiceTest::Start() {
  Launch();
  Spawn("components: {GlobalContext: {}}");
  RunFrames(2);
}

void ServerTest::SetUp() {
  SetFiles(dataFolder.Path(),
           {{"services.yaml", fmt::format(R"(
android: {{appName: game, publicKey: public, privateKey1: one, privateKey2: two, privateKey3: three, storeUrl: "https%3A//store"}}
accountPassword: sesame
addresses: {{flight: "{1}", platformServer: "{0}", logServer: "{0}/logs"}}
)",
                                          server.Address(), *Brimsel::AES::Encrypt(server.Address() + "/flight"))}});
  Restart();
}

void ServerTest::TearDown() {
  // Runs after every server test, so no log line of any of them may hold the password or the
  // token.
  EXPECT_THAT(logLines, Each(AllOf(Not(HasSubstr("sesame")), Not(HasSubstr("s3cret")))));
  ServiceTest::TearDown();
}

void ServerTest::Settle() {
  // A downloaded configuration is parsed on a thread of its own, after its answer.
  RunUntilAnswered([] { return Brimsel::GlobalContext::Flight().IsParsingDownload(); });
}

void ServerTest::Restart() {
  Start();
  Settle();
}

std::vector<ServerTest::Form> ServerTest::FormsSentTo(const std::string& target) const {
  std::vector<Form> forms;
  // A copy, since the form is taken apart below.
  for (auto [requested, form] : server.Requests()) {
    if (requested != target) continue;
    const auto signature = form.back();
    form.pop_back();
    char expected[device::kSignatureLength + 1] = {};
    // The hash covers all fields before it, `publicKey` included, so that one is removed only
    // afterwards. The key is the three private keys joined.
    device::generateHash(engine::Json::WriteObject({form.begin(), form.end()}).c_str(), "onetwothree", expected);
    EXPECT_THAT(signature, Pair("hash", expected));
    EXPECT_THAT(form.back(), Pair("publicKey", "public"));
    form.pop_back();
    forms.push_back(form);
  }
  return forms;
}

void ServerTest::ForEachFailure(const std::string& path, const std::function<void(bool)>& attempt) {
  // The answer with status 200 comes last, so the usual time-out is in force again after the loop.
  for (const int status : {LoopbackServer::kNeverAnswers, 503, 200}) {
    SCOPED_TRACE(fmt::format("{} answering {}", path, status));
    timeOut = status == LoopbackServer::kNeverAnswers ? 0.15f : Brimsel::HttpRequest::REQUEST_TIME_OUT;
    BeforeStart();
    // Cut-off JSON with a byte that is not valid UTF-8; the token in it gives the check in
    // `TearDown` something to find.
    server.Answer(path, "<html>\xff{\"token\":\"s3cret", status);
    attempt(status == 200);
  }
}

std::string ServerTest::Envelope(const std::string& result) {
  // `result` must be JSON already, as it goes in without quotes.
  return R"({"status":"ok","timestamp":1,"result":)" + result + "}";
}

std::string ServerTest::Udid() { return Brimsel::ApplicationInfo::Udid(); }

void ServerTest::BeforeStart() {
  if (timeOut) Brimsel::HttpRequest::SetTimeOut(*timeOut);
}

}  // namespace testing
