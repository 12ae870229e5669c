/*
 * Registers one subcommand for each verb, parses the command line and runs the verb that was
 * named. The subcommands write their shared options into the same variables, so `Run` gets one
 * filled `SessionOptions` whichever verb is chosen. A standard exception from the run becomes one
 * line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <optional>

#include "engine/render/display.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/verbs/verb.h"

namespace {

using playtest::Verb;

void Run(const Verb& verb, const CLI::App& command, playtest::SessionOptions options) {
  Verb::Given given;
  for (const Verb::Argument& argument : verb.arguments) {
    const CLI::Option& option = *command.get_option(argument.name);
    // Only options that were given enter the map, so a flag is told by its key being there, not by
    // its value.
    if (option) given[argument.name] = argument.kind == Verb::Argument::Kind::Flag ? "" : option.as<std::string>();
  }
  // Declared before the session and so destroyed after it: the folder outlasts the game that
  // stores into it. It stays unset when --data-dir names a folder.
  std::optional<engine::TemporaryFolder> scratch;
  if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
  options.draws = verb.draws;
  if (verb.runWithoutSession) return verb.runWithoutSession(options, given);

  playtest::Session session(options);
  verb.run(session, given);
  session.CheckNoErrors();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Verb> verbs{playtest::PlayVerb(), playtest::CampaignVerb(), playtest::MonkeyVerb(),
                                playtest::KillVerb(), playtest::ScriptVerb(),   playtest::SheetVerb(),
                                playtest::TourVerb()};
  playtest::SessionOptions options;
  std::string size = "540x960";

  CLI::App app("Plays Hollow Spire without a person or a display.", "playtest");
  app.require_subcommand(1);
  for (const Verb& verb : verbs) {
    CLI::App& command = *app.add_subcommand(verb.name, verb.help);
    command.add_option("--data-dir", options.dataFolder, "The saved game; without it, an empty one that is not kept");
    command.add_option("--seed", options.seed, "One seed and one input give one game");
    command.add_option("--size", size, "The screen, as WxH");
    for (const Verb::Argument& argument : verb.arguments) {
      if (argument.kind == Verb::Argument::Kind::Flag) {
        command.add_flag(argument.name, argument.help);
      } else {
        command.add_option(argument.name, argument.help)->required(argument.kind == Verb::Argument::Kind::Required);
      }
    }
  }
  // On a bad command line or a request for help this prints and returns from main, so nothing
  // below runs.
  CLI11_PARSE(app, argc, argv);

  try {
    options.size = engine::ParseWindowSize(size);
    for (const Verb& verb : verbs) {
      if (app.got_subcommand(verb.name)) Run(verb, *app.get_subcommand(verb.name), options);
    }
  } catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return 1;
  }
}
