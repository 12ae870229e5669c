#pragma once

#include <cstddef>

namespace device {

inline constexpr std::size_t kSignatureLength = 32;

/// Signs a request: the first half of its HMAC-SHA256 under `key`, in lower-case hexadecimal. `buffer` must hold
/// `kSignatureLength` characters and a terminator, and no more is ever written. It is left as it was on failure.
extern "C" void generateHash(const char* parameters, const char* key, char* buffer);

}  // namespace device
