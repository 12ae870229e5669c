#pragma once

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

/// Feeds one input to the code under test, inside a running application whose files live in memory. An exception that
/// leaves it is a finding, as are a crash, a hang and a failed `Check`.
void Fuzz(const std::string& input);

inline void Check(bool holds) {
  if (!holds) std::abort();
}
