#include "framework/files/aes.h"

#include "device/cipher.h"
#include "framework/br_debug.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "Encryption";
constexpr std::string_view strAesKey = HOLLOW_SPIRE_AES_KEY;
static_assert(strAesKey.size() == 32, "the cipher key is 32 lower-case letters and digits");

}  // namespace

std::optional<std::string> AES::Encrypt(const std::string& str) {
  if (str.empty()) return str;
  std::optional<std::string> stored = device::Cipher::Encrypt(str, strAesKey);
  if (!stored) BrDebug::LogError(TAG, fmt::format("Encrypt str: ({} bytes), Exception: the cipher failed", str.size()));
  return stored;
}

std::string AES::Decrypt(const std::string& str) {
  if (str.empty()) {
    BrDebug::LogError(TAG, "Decrypt Error: str is NullOrEmpty");
    return str;
  }
  if (std::optional<std::string> text = device::Cipher::Decrypt(str, strAesKey)) return *text;
  BrDebug::LogError(TAG, fmt::format("Decrypt str: ({} bytes), Exception: not enciphered with this key", str.size()));
  return str;
}

std::optional<std::string> AES::TryDecrypt(const std::string& str) { return device::Cipher::Decrypt(str, strAesKey); }

bool AES::IsBase64String(const std::string& str) { return device::Cipher::IsBase64(str); }

}  // namespace Brimsel
