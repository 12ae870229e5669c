/*
 * Computes the digest first and touches `buffer` only once that has succeeded.
 */
#include "device/hash_generator.h"

#include <fmt/core.h>
#include <openssl/hmac.h>

#include <array>
#include <cstring>

namespace device {

void generateHash(const char* parameters, const char* key, char* buffer) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  if (!HMAC(EVP_sha256(), key, int(std::strlen(key)), reinterpret_cast<const unsigned char*>(parameters),
            std::strlen(parameters), digest.data(), nullptr)) {
    return;
  }
  // Of the 32 digest bytes the first 16 are written, two digits each, so 0x0a becomes "0a" and the
  // terminator lands at index 32.
  for (std::size_t i = 0; i < kSignatureLength / 2; ++i) buffer = fmt::format_to(buffer, "{:02x}", digest[i]);
  *buffer = '\0';
}

}  // namespace device
