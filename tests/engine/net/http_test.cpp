/*
 * Sends requests to a loopback server and checks that every one is answered through its callback,
 * and separately checks JSON on plain strings. The callbacks append to one list while the test
 * runs frames until no request is pending.
 */
#include "engine/net/http.h"

#include "engine/assets/json.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace testing {
namespace {

using engine::Json;

using Http = EngineTest;

TEST_F(Http, AnswersEachRequestOnceInALaterFrame) {
  LoopbackServer server;
  server.Answer("/form", "thanks");
  server.Answer("/broken", "sorry", 500);
  server.Answer("/silent", "", LoopbackServer::kNeverAnswers);
  std::vector<std::string> answers;
  const auto note = [&](const engine::HttpResponse& response) {
    answers.push_back(
        fmt::format("{} {} {}", response.status, response.body, response.error.empty() ? "ok" : "failed"));
  };

  // The value holds characters with a meaning of their own in a form body, so the server sees the
  // same form only if they are escaped.
  const engine::Http::Form form{{"z", "a b&c=é+"}, {"a", ""}};
  engine::Http::Post(server.Address() + "/form", form, note);
  engine::Http::Get(server.Address() + "/broken", note);
  // The limit of 0.2 ends the wait. A request without any reply reports status 0 and an empty
  // body, hence the double space in the expected text.
  engine::Http::Get(server.Address() + "/silent", note, 0.2f);
  engine::Http::Get("file:///etc/passwd", note);
  EXPECT_THAT(answers, IsEmpty());
  while (engine::Http::PendingCount() > 0) RunFrames(1);

  EXPECT_THAT(answers, UnorderedElementsAre("200 thanks ok", "500 sorry failed", "0  failed", "0  failed"));
  EXPECT_THAT(server.Requests(), Contains(Field(&LoopbackServer::Request::form, form)));
}

TEST(Json, KeepsOrderAndSpellingAndRefusesWhatCouldHarm) {
  EXPECT_EQ(Json::Write(Json::Parse(R"( {"z": [1, 1.0, true, null], "a": "é\n/🗡", "z2": {}} )")),
            R"({"z":[1,1.0,true,null],"a":"\u00e9\n/\ud83d\udde1","z2":{}})");
  // The deeply nested arrays are well formed and must be refused for their depth alone.
  for (const std::string& text : {std::string(), std::string("{\"a\":1"), std::string("1 2"), std::string("1e999"),
                                  std::string(100'000, '[') + std::string(100'000, ']')}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace testing
