#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace device {

/// AES-256 in ECB mode with PKCS7 padding, written as Base64 on one line. It keeps the curious out of a save file and
/// no more: the key is in the program. Each operation answers nothing when it fails.
class Cipher {
 public:
  static std::optional<std::string> Encrypt(std::string_view text, std::string_view key);
  /// White space in the Base64 is passed over.
  static std::optional<std::string> Decrypt(std::string_view stored, std::string_view key);

  static bool IsBase64(std::string_view text);
};

}  // namespace device
