#include "fuzz/fuzz.h"

#include <cstdint>

#include "app/game_setup.h"
#include "engine/scene/log.h"

namespace {

engine::Setup DebugSetup() {
  engine::Setup setup = Scripts::GameSetup({});
  // So that the lines which only a debug build logs are made too.
  setup.isDevelopmentBuild = true;
  return setup;
}

struct SilentApplication : engine::Application {
  SilentApplication() : Application(DebugSetup()) {
    engine::Log::Lines().Add([](engine::LogLevel, std::string_view) {});
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const SilentApplication application;
  Fuzz(std::string(data, data + size));
  return 0;
}
