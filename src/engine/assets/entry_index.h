#pragma once

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/keyed_hash.h"
#include "engine/assets/node.h"

namespace engine {

/// Finds the entries of a map that a reader is filling, so that reading a map grows with its width alone: a narrow
/// map is searched, a wide one indexed by a hash that its keys cannot be chosen to share. The reader adds an entry only
/// at the end, and only of a key that it missed.
class EntryIndex {
 public:
  /// The entry of `key`, or null; then the caller adds that key next.
  Node* Find(std::vector<Node>& entries, const std::string& key) {
    if (entries.size() < kSearchedWidth) {
      const auto found = std::ranges::find(entries, key, &Node::Key);
      return found == entries.end() ? nullptr : &*found;
    }
    if (slots.size() < 2 * (entries.size() + 1)) Rebuild(entries);
    for (std::size_t slot = Hash(key);; ++slot) {
      std::size_t& place = slots[slot & (slots.size() - 1)];
      if (place == kFree) {
        place = entries.size();
        return nullptr;
      }
      if (entries[place].Key() == key) return &entries[place];
    }
  }

 private:
  /// Below this width a search is quicker than an index.
  static constexpr std::size_t kSearchedWidth = 16;
  static constexpr std::size_t kFree = std::numeric_limits<std::size_t>::max();

  static std::size_t Hash(std::string_view key) { return KeyedHash(key); }

  void Rebuild(const std::vector<Node>& entries) {
    slots.assign(std::bit_ceil(4 * (entries.size() + 1)), kFree);
    for (std::size_t place = 0; place < entries.size(); ++place) {
      std::size_t slot = Hash(entries[place].Key());
      while (slots[slot & (slots.size() - 1)] != kFree) ++slot;
      slots[slot & (slots.size() - 1)] = place;
    }
  }

  /// Each entry's place, open addressed by its key's hash and never more than half full. Unlike a map of nodes it
  /// allocates nothing for a key, which is most of what an index costs.
  std::vector<std::size_t> slots;
};

}  // namespace engine
