#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A hash of a key that no input can aim at: SipHash-1-3 under a key drawn at random once a process. An index of what a
/// file or a reply names uses it, so that no crafted set of names shares one hash; `std::hash` has a fixed seed and is
/// inverted in a few thousand tries a name.
std::uint64_t KeyedHash(std::string_view text);

}  // namespace engine
