#pragma once

#include <optional>

#include "game/game_test.h"
#include "playtest/driver.h"
#include "support/loopback_server.h"

namespace testing {

/// A test with the managers and the framework's root, and no other part of the scene.
class ServiceTest : public RulesTest {
 protected:
  void SetUp() override { Start(); }
  /// Launches, and runs until every service is ready.
  void Start();

  playtest::Driver driver;
};

/// As `ServiceTest`, with the settings file naming a server on this machine for every service.
class ServerTest : public ServiceTest {
 protected:
  using Form = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override;
  void TearDown() override;
  void BeforeStart() override;

  /// Runs frames until every request has its answer, and the answer is in force.
  void Settle();
  /// Restarts, and waits for the requests of the launch.
  void Restart();
  /// The forms sent to that target, each checked for its signature and then stripped of it.
  std::vector<Form> FormsSentTo(const std::string& target) const;
  /// Calls `attempt` once for each way in which the server at `path` can let the game down.
  void ForEachFailure(const std::string& path, const std::function<void(bool isGarbage)>& attempt);

  static std::string Envelope(const std::string& result);
  static std::string Udid();

  LoopbackServer server;

 private:
  std::optional<float> timeOut;
};

}  // namespace testing
