#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "app/game_setup.h"
#include "core/upgrades/upgrade_settings.h"
#include "device/address_opener.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/audio/speaker.h"
#include "engine/render/display.h"
#include "engine/render/message_box.h"
#include "engine/render/window_loop.h"
#include "engine/storage/data_folder.h"

namespace {

constexpr int kUsageError = 2;
/// With all that they refer to, these are most of what a launch reads.
constexpr const char* kHeaviestContent[] = {"Game", "UI/Layouts/Wide", "MonsterSpawnSetting/MonsterSpawnSetting"};

std::string UsualDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return fmt::format("{}/hollow-spire", dataHome);
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is no home folder to keep progress in; give --data-dir");
  return fmt::format("{}/.local/share/hollow-spire", home);
}

std::unique_ptr<engine::Application> OpenGame(const std::string& dataFolder) {
  auto application = std::make_unique<engine::Application>(Scripts::GameSetup(dataFolder));
  for (const char* path : kHeaviestContent) engine::Assets::FindAny(path);
  // The search for these parses every other file.
  engine::Assets::LoadAll<Palvanteer::UpgradeSettings>("");
  return application;
}

void Play(const engine::DisplayOptions& options, const std::string& dataFolder) {
  // Starting the GL driver takes as long as reading the content, and touches nothing of the application's.
  auto opening = std::async(std::launch::async, OpenGame, dataFolder);
  engine::Display display(options);
  const auto application = opening.get();
  display.Attach();
  display.SetIcon(engine::Assets::Load<engine::Sprite>("Icons/hollow_spire"));
  engine::State<engine::Speaker>().Open();
  device::AddressOpener::UseDesktop();
  application->Start();
  engine::RunInWindow(*application, display);
}

int Fail(const std::exception& failure, int status) {
  fmt::print(stderr, "hollow-spire: {}\n", failure.what());
  return status;
}

/// Started from the desktop, the player sees no terminal. A test that wants no box to close sets the variable.
int FailToStart(const std::exception& failure, bool isLogged = false) {
  if (!isLogged) Fail(failure, EXIT_FAILURE);
  if (!std::getenv("HOLLOW_SPIRE_NO_MESSAGE_BOX")) engine::ShowMessageBox("Hollow Spire cannot start", failure.what());
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  engine::DisplayOptions options{.title = "Hollow Spire"};
  std::string dataFolder;
  CLI::App commandLine("Hollow Spire: climb the tower, a room at a time.", "hollow-spire");
  try {
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& size) { options.size = engine::ParseWindowSize(size); },
            "The window's size; without it the window is fitted to the desktop")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine.add_option("--data-dir", dataFolder, "Where progress is kept, in place of $XDG_DATA_HOME/hollow-spire")
        ->type_name("FOLDER");
    commandLine.set_version_flag("--version", "Hollow Spire " HOLLOW_SPIRE_VERSION);
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    return commandLine.exit(answered);
  } catch (const std::exception& failure) {
    return Fail(failure, kUsageError);
  }

  try {
    // Only a command line that was accepted as a whole may leave anything behind. A folder that was named and cannot
    // keep the progress is told as the usual one is, also in a box: a game started from the desktop has no terminal.
    if (!commandLine.count("--data-dir")) dataFolder = UsualDataFolder();
    engine::DataFolder::Make(dataFolder);
    Play(options, dataFolder);
  } catch (const engine::UnreadableFile& failure) {
    return FailToStart(failure, true);
  } catch (const std::exception& failure) {
    return FailToStart(failure);
  }
}
