/*
 * Reads a count from the arguments of a verb.
 */
#include "playtest/verbs/verb.h"

#include "engine/math/numbers.h"

namespace playtest {

int CountOf(const Verb::Given& given, const std::string& name) {
  // Text that does not parse becomes 0 and fails the same check as a given 0.
  const int count = given.contains(name) ? engine::ParseInt(given.at(name)).value_or(0) : 1;
  if (count < 1) throw Failure(name + " needs a whole number from 1 up");
  return count;
}

}  // namespace playtest
