#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace playtest {

/// One thing that `playtest` can be told to do. Each has a file of its own, and a line here and in main.cpp.
struct Verb {
  struct Argument {
    enum class Kind { Required, Optional, Flag };

    /// "--name" for an option; anything else stands by itself.
    std::string name;
    std::string help;
    Kind kind = Kind::Optional;
  };
  /// What was given, by name; a flag that was given is there with an empty text.
  using Given = std::map<std::string, std::string>;

  std::string name;
  std::string help;
  std::vector<Argument> arguments;
  /// Whether it may take screenshots.
  bool draws = false;
  /// Gets a session whose first launch is open and not yet started. It fails by throwing.
  void (*run)(Session& session, const Given& given) = nullptr;
  /// In place of `run`, for a verb that opens its own sessions.
  void (*runWithoutSession)(const SessionOptions& options, const Given& given) = nullptr;
};

/// The whole number from 1 up that was given under that name; 1 when none was.
int CountOf(const Verb::Given& given, const std::string& name);

Verb CampaignVerb();
Verb KillVerb();
Verb MonkeyVerb();
Verb PlayVerb();
Verb ScriptVerb();
Verb SheetVerb();
Verb TourVerb();

}  // namespace playtest
