/*
 * Registers a verb that passes its session and its required file argument on to RunScript, with
 * screenshots allowed.
 */
#include "playtest/script.h"
#include "playtest/verbs/verb.h"

namespace playtest {

Verb ScriptVerb() {
  return {.name = "script",
          .help = "Play the lines of a script",
          .arguments = {{"file", "The script", Verb::Argument::Kind::Required}},
          .draws = true,
          .run = [](Session& session, const Verb::Given& given) { RunScript(session, given.at("file")); }};
}

}  // namespace playtest
