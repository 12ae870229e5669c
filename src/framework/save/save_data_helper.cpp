#include "framework/save/save_data_helper.h"

#include "framework/br_debug.h"
#include "framework/files/file_helper.h"
#include "framework/files/paths.h"
#include "framework/global_context.h"

namespace Brimsel {
namespace {

constexpr char FILENAME[] = "saveData";

bool IsDocument(const std::string& text) {
  const std::optional<engine::Node> document = engine::Json::TryParse(text);
  return document && document->IsMap();
}

bool ShouldEncrypt() { return GlobalContext::Environment().ShouldEncryptSaveData(); }

}  // namespace

std::string SaveDataHelper::Directory() { return Paths::DocumentsDirectory(); }

void SaveDataHelper::OverrideSaveData(const SaveData& saveData) {
  SaveData::operator=(saveData);
  Save();
}

void SaveDataHelper::Initialize() {
  if (const auto text = FileHelper::LoadFile(Directory(), FILENAME, ShouldEncrypt(), IsDocument)) {
    SaveData::operator=(SaveData(*text));
  }
  engine::DataFolder::Committing().Add(this, &SaveDataHelper::WriteIfScheduled);
}

void SaveDataHelper::WriteIfScheduled() {
  if (std::exchange(isScheduleSaving, false)) FileHelper::SaveFile(Directory(), FILENAME, Serialize(), ShouldEncrypt());
}

}  // namespace Brimsel
