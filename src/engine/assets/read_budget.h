#pragma once

#include <cstddef>

#include "engine/assets/node.h"

namespace engine {

/// The bytes that a read of one document may make, nodes, keys and texts together, so that a file or a reply of any
/// shape under its size fills no more memory than this, and takes no longer to read than making it does. A copy that
/// an alias makes spends as much as the first.
class ReadBudget {
 public:
  /// Far beyond what the content or an ordinary reply makes: the built-in configuration makes well under a megabyte,
  /// and a reply of the largest size allowed and of the configuration's shape about 90 MB.
  static constexpr std::size_t kMaxBytes = 128 << 20;

  /// Spends what `value` takes itself, its children apart; false once the whole read has made too much.
  bool Spend(const Node& value) { return Spend(value.OwnBytes()); }
  bool Spend(std::size_t bytes) {
    spent += bytes;
    return spent <= kMaxBytes;
  }

 private:
  std::size_t spent = 0;
};

}  // namespace engine
