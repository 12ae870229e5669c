/*
 * Plays each .play script under tests/scripts as a test of its own, once in each of two window
 * sizes, and fails if the session noted errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "playtest/script.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  // With an error code, a missing folder gives no names instead of an exception during test
  // registration.
  std::error_code elsewhere;
  for (const auto& entry : std::filesystem::directory_iterator("tests/scripts", elsewhere)) {
    if (entry.path().extension() == ".play") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

class Script : public testing::TestWithParam<std::string> {};

TEST_P(Script, PlaysInBothLayouts) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(768, 1024)}) {
    // A new data folder for each size keeps saves from leaking between playthroughs.
    const testing::TemporaryFolder folder;
    Session session({.dataFolder = folder.Path(), .size = size, .draws = false});
    RunScript(session, "tests/scripts/" + GetParam() + ".play");
    session.CheckNoErrors();
  }
}

INSTANTIATE_TEST_SUITE_P(All, Script, testing::ValuesIn(ScriptNames()), [](const auto& info) { return info.param; });
// Without this, gtest fails when no script is found.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Script);

}  // namespace
}  // namespace playtest
