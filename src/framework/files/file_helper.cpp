#include "framework/files/file_helper.h"

#include "framework/alert_view_helper.h"
#include "framework/br_debug.h"
#include "framework/files/aes.h"
#include "framework/files/paths.h"

namespace Brimsel {
namespace {

using engine::DataFolder;

constexpr std::string_view TAG = "File";

void ReportFailure(const std::string& reason) {
  BrDebug::LogError(TAG, "SaveFile error " + reason);
  AlertViewHelper::Instance().ShowAlertView("Error", "Cannot save data, please check your storage.", "OK", {});
}

/// A text that does not decrypt may have been stored plain. With a check, one that is damaged is only refused, and set
/// aside with a warning for its good copy; without one, nothing else would tell, so it is logged.
std::string Deciphered(const std::string& stored, bool isChecked) {
  if (stored.empty()) return stored;
  return isChecked ? AES::TryDecrypt(stored).value_or(stored) : AES::Decrypt(stored);
}

}  // namespace

void FileHelper::BeforeSceneLoad() { DataFolder::WriteFailed().Add(ReportFailure); }

void FileHelper::SaveFile(const std::string& directory, const std::string& file, const std::string& content,
                          bool encrypt) {
  std::optional<std::string> stored = encrypt ? AES::Encrypt(content) : content;
  if (!stored) return ReportFailure(file + " cannot be encrypted");
  DataFolder::Write(Paths::Combine(directory, file), std::move(*stored));
}

std::optional<std::string> FileHelper::LoadFile(const std::string& directory, const std::string& file, bool decrypt,
                                                const DataFolder::Check& isSound) {
  std::string text;
  const auto read = [&](const std::string& stored) {
    text = decrypt ? Deciphered(stored, bool(isSound)) : stored;
    return !isSound || isSound(text);
  };
  if (!DataFolder::Read(Paths::Combine(directory, file), read)) return std::nullopt;
  return text;
}

bool FileHelper::IsFileExist(const std::string& directory, const std::string& file) {
  return DataFolder::Read(Paths::Combine(directory, file)) != nullptr;
}

void FileHelper::DeleteFile(const std::string& directory, const std::string& file) {
  if (IsFileExist(directory, file)) DataFolder::Remove(Paths::Combine(directory, file));
}

}  // namespace Brimsel
