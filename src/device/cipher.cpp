/*
 * Turns text into Base64 of AES output and back, with `Run` doing the cipher work in both
 * directions. `Encrypt` encodes after it, while `Decrypt` strips white space, checks and decodes
 * before it.
 */
#include "device/cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace device {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypts) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding can add a whole block: 16 bytes of text become 32.
  std::string output(input.size() + kBlockBytes, '\0');
  int length = 0;
  int lastLength = 0;
  // The key length is tested first because OpenSSL reads 32 bytes from the pointer without knowing
  // its size. When decrypting, the final call fails if the padding does not fit, as a wrong key
  // usually causes.
  if (key.size() != kKeyBytes || !context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypts) ||
      !EVP_CipherUpdate(context.get(), Buffer(output), &length, Bytes(input), int(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + length, &lastLength)) {
    return std::nullopt;
  }
  output.resize(length + lastLength);
  return output;
}

std::size_t PaddingOf(std::string_view base64) { return base64.ends_with("==") ? 2 : base64.ends_with('='); }

}  // namespace

std::optional<std::string> Cipher::Encrypt(std::string_view text, std::string_view key) {
  const std::optional<std::string> bytes = Run(text, key, true);
  if (!bytes) return std::nullopt;
  // Base64 takes 4 digits for every 3 bytes begun, plus the terminator that OpenSSL writes: 16
  // bytes need 24 + 1, and the resize drops the last.
  std::string stored((bytes->size() + 2) / 3 * 4 + 1, '\0');
  stored.resize(EVP_EncodeBlock(Buffer(stored), Bytes(*bytes), int(bytes->size())));
  return stored;
}

std::optional<std::string> Cipher::Decrypt(std::string_view stored, std::string_view key) {
  std::string base64(stored);
  std::erase_if(base64, [](unsigned char c) { return std::isspace(c); });
  if (!IsBase64(base64)) return std::nullopt;
  std::string bytes(base64.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Buffer(bytes), Bytes(base64), int(base64.size()));
  // Decoding counts each "=" as a zero byte: 24 characters ending in "==" give 18 bytes, of which
  // 16 are real.
  bytes.resize(bytes.size() - PaddingOf(base64));
  return Run(bytes, key, false);
}

bool Cipher::IsBase64(std::string_view text) {
  const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
  return text.size() % 4 == 0 && std::ranges::all_of(text.substr(0, text.size() - PaddingOf(text)), isDigit);
}

}  // namespace device
