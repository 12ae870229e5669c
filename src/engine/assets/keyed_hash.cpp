/*
 * Hashes a text with a random key that the whole process shares. The state starts from the key,
 * takes the text eight bytes at a time and then a last word with the remaining bytes and the
 * length, and after three more rounds its four words fold into one. Results differ from run to
 * run, so they must not be stored or compared between processes.
 */
#include "engine/assets/keyed_hash.h"

#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace engine {
namespace {

using Key = std::array<std::uint64_t, 2>;

/// Drawn once, before the first hash; a hash decides no order, so a game stays the same under any key.
const Key& ProcessKey() {
  static const Key key = [] {
    std::random_device source;
    // The device gives 32 bits a call, so two calls fill one word.
    const auto draw = [&] { return std::uint64_t(source()) << 32 | source(); };
    return Key{draw(), draw()};
  }();
  return key;
}

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void Round() {
    v0 += v1;
    v1 = std::rotl(v1, 13) ^ v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16) ^ v2;
    v0 += v3;
    v3 = std::rotl(v3, 21) ^ v0;
    v2 += v1;
    v1 = std::rotl(v1, 17) ^ v2;
    v2 = std::rotl(v2, 32);
  }

  void Take(std::uint64_t word) {
    v3 ^= word;
    Round();
    v0 ^= word;
  }
};

}  // namespace

std::uint64_t KeyedHash(std::string_view text) {
  const Key& key = ProcessKey();
  SipState state{key[0] ^ 0x736f6d6570736575, key[1] ^ 0x646f72616e646f6d, key[0] ^ 0x6c7967656e657261,
                 key[1] ^ 0x7465646279746573};
  std::size_t done = 0;
  for (; done + 8 <= text.size(); done += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + done, 8);
    state.Take(word);
  }
  // The length, modulo 256, takes the top byte, and at most seven remaining bytes fit below it.
  // For "0123456789" one whole word is taken first, then '8' lands in bits 0 to 7, '9' in bits 8
  // to 15 and 10 in the top byte.
  std::uint64_t last = std::uint64_t(text.size()) << 56;
  for (std::size_t byte = done; byte < text.size(); ++byte) {
    last |= std::uint64_t(static_cast<unsigned char>(text[byte])) << (8 * (byte - done));
  }
  state.Take(last);
  state.v2 ^= 0xff;
  for (int round = 0; round < 3; ++round) state.Round();
  return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace engine
