/*
 * Stores a log service's texts as one JSON array in the documents directory, and tells whether the
 * build has changed since it was last asked. The header's templates turn records into texts and
 * back; the file access, the check of the contents and the logging happen here.
 */
#include "services/logs/log_cache.h"

#include "engine/storage/preferences.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/files/file_helper.h"
#include "framework/files/paths.h"
#include "framework/global_context.h"

namespace Brimsel {

std::string LogCache::BuildVersion() {
  return ApplicationInfo::Version() + (GlobalContext::Environment().IsDebugBuild() ? "d" : "");
}

bool LogCache::IsVersionMismatched() const {
  // The question changes its own answer: after one true, the next call in the same build gives
  // false, so the caller must act on the first.
  if (engine::Preferences::GetString(versionKey) == BuildVersion()) return false;
  engine::Preferences::SetString(versionKey, BuildVersion());
  return true;
}

bool LogCache::Read(const std::function<void(const std::vector<std::string>&)>& take) const {
  const std::string path = Paths::Combine(Paths::DocumentsDirectory(), fileName);
  bool isDamaged = false;
  const auto isSound = [&](const std::string& text) {
    try {
      take(engine::As<std::vector<std::string>>(engine::Json::Parse(text)));
      // The check can run again on the good copy, so a sound text must clear the mark left by a
      // damaged one.
      isDamaged = false;
    } catch (const engine::ContentError&) {
      // Only a warning while the file's good copy can take its place.
      BrDebug::LogWarning(fmt::format("{}: file is {}, path={}", serviceName, text.empty() ? "null" : "damaged", path));
      isDamaged = true;
    }
    return !isDamaged;
  };
  if (FileHelper::LoadFile(Paths::DocumentsDirectory(), fileName, true, isSound)) return true;
  // If no text reached the check, the mark is still false and the load fails without an error.
  if (isDamaged)
    BrDebug::LogError(fmt::format("{}: file is damaged and has no good copy left, path={}", serviceName, path));
  return false;
}

void LogCache::Write(const std::vector<std::string>& texts) const {
  if (texts.empty()) return FileHelper::DeleteFile(Paths::DocumentsDirectory(), fileName);
  FileHelper::SaveFile(Paths::DocumentsDirectory(), fileName, engine::Json::Write(engine::WriteValue(texts)), true);
}

}  // namespace Brimsel
