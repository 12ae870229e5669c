#pragma once

#include <optional>
#include <string>

namespace Brimsel {

/// The stored form of the framework's files, under the key that the game was built with. A failure is logged without
/// the text.
class AES {
 public:
  /// Nothing on failure, so that no caller takes the clear text for its stored form.
  static std::optional<std::string> Encrypt(const std::string& str);
  /// What does not decrypt is answered unchanged, so a file that was stored plain stays readable.
  static std::string Decrypt(const std::string& str);
  /// Nothing, and nothing logged, for what does not decrypt: for a caller that can tell a damaged text itself.
  static std::optional<std::string> TryDecrypt(const std::string& str);
  static bool IsBase64String(const std::string& str);
};

}  // namespace Brimsel
