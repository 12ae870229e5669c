#include "support/colliding_keys.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace testing {
namespace {

// The 64-bit hash of libstdc++ for 16 bytes: two rounds over words, then a mix that is one to one.
constexpr std::uint64_t kMultiplier = 0xc6a4a7935bd1e995;
constexpr std::uint64_t kSeed = 0xc70f6907;
constexpr std::size_t kLength = 16;

constexpr std::uint64_t ShiftMix(std::uint64_t value) { return value ^ (value >> 47); }

constexpr std::uint64_t Inverse(std::uint64_t odd) {
  std::uint64_t inverse = odd;
  for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
  return inverse;
}

constexpr std::uint64_t kInverse = Inverse(kMultiplier);

std::uint64_t Scramble(std::uint64_t word) { return ShiftMix(word * kMultiplier) * kMultiplier; }
// A shift by more than half the width undoes itself.
std::uint64_t Unscramble(std::uint64_t scrambled) { return ShiftMix(scrambled * kInverse) * kInverse; }

std::uint64_t AfterFirstWord(std::uint64_t word) {
  return ((kSeed ^ (kLength * kMultiplier)) ^ Scramble(word)) * kMultiplier;
}

bool IsPlain(std::uint64_t word) {
  for (int byte = 0; byte < 8; ++byte) {
    const auto character = char(word >> (8 * byte));
    if (character < ' ' || character > '~' || character == '"' || character == '\\') return false;
  }
  return true;
}

std::array<char, kLength> Bytes(std::uint64_t first, std::uint64_t second) {
  const std::array<std::uint64_t, 2> words{first, second};
  std::array<char, kLength> key{};
  std::memcpy(key.data(), words.data(), kLength);
  return key;
}

/// The counter as eight letters and digits, a different first word for each.
std::uint64_t FirstWord(std::uint64_t counter) {
  constexpr std::string_view kSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uint64_t word = 0;
  for (int byte = 0; byte < 8; ++byte, counter /= kSymbols.size()) {
    word |= std::uint64_t(kSymbols[counter % kSymbols.size()]) << (8 * byte);
  }
  return word;
}

}  // namespace

std::vector<std::string> CollidingKeys(int count) {
  // The state after both words, which fixes the whole hash.
  const std::uint64_t shared = (AfterFirstWord(FirstWord(0)) ^ Scramble(FirstWord(0))) * kMultiplier;
  std::vector<std::string> keys;
  for (std::uint64_t counter = 0; int(keys.size()) < count; ++counter) {
    const std::uint64_t first = FirstWord(counter);
    const std::uint64_t second = Unscramble(shared * kInverse ^ AfterFirstWord(first));
    if (!IsPlain(second)) continue;
    const auto key = Bytes(first, second);
    keys.emplace_back(key.data(), key.size());
  }
  return keys;
}

std::vector<std::string> OrdinaryKeys(int count) {
  std::vector<std::string> keys;
  for (int key = 0; key < count; ++key) keys.push_back(fmt::format("k{:015}", key));
  return keys;
}

}  // namespace testing
