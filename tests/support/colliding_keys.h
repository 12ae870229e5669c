#pragma once

#include <string>
#include <vector>

namespace testing {

/// `count` keys of 16 printable bytes, none a quotation mark or a backslash, that all share one `std::hash`, as an
/// attacker makes them: the hash of the standard library has a fixed seed, and each step of it can be undone, so the
/// second half of a key is worked back from the first and the shared hash, until it comes out printable.
std::vector<std::string> CollidingKeys(int count);

/// As many keys of the same length that are ordinary: "k" and a number.
std::vector<std::string> OrdinaryKeys(int count);

}  // namespace testing
