/*
 * Loads the live document from its file, writes it back after changes, and exchanges copies with
 * the account's cloud store. A change only raises a flag; the write happens in `WriteIfScheduled`,
 * which `Initialize` hooks to the data folder's commit. A downloaded copy goes to the caller, who
 * can put it in force with `OverrideSaveData`.
 */
#include "framework/save/save_data_helper.h"

#include "framework/br_debug.h"
#include "framework/files/file_helper.h"
#include "framework/files/paths.h"
#include "framework/global_context.h"
#include "services/accounts/br_authentication.h"
#include "services/accounts/br_multiplayer.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "SaveData";
constexpr char FILENAME[] = "saveData";

// Accepts just what the `SaveData` constructor keeps, so text that passes here is not dropped
// there.
bool IsDocument(const std::string& text) {
  const std::optional<engine::Node> document = engine::Json::TryParse(text);
  return document && document->IsMap();
}

bool ShouldEncrypt() { return GlobalContext::Environment().ShouldEncryptSaveData(); }

}  // namespace

std::string SaveDataHelper::Directory() { return Paths::DocumentsDirectory(); }

void SaveDataHelper::OverrideSaveData(const SaveData& saveData) {
  // The assignment does not run `OnChanged`, hence the explicit `Save`. The copy's own timestamp
  // is kept.
  SaveData::operator=(saveData);
  Save();
}

void SaveDataHelper::UploadCloudSave() {
  const BrAuthentication& account = BrAuthentication::Instance();
  if (!account.IsLogin())
    return BrDebug::LogErrorFormat(TAG, "Cloud save uploading failed, error = client is not logged in");
  const auto report = [](const HttpRequestResult& result) {
    if (result.isSuccess) return BrDebug::Debug(TAG, "Cloud save uploaded");
    BrDebug::LogErrorFormat(TAG, "Cloud save uploading failed, error = {0}", result.ToString());
  };
  BrMultiplayer::Instance().UpdateUserShareDataLarge(account.UserId(), account.AuthToken(), Serialize(), report);
}

void SaveDataHelper::DownloadCloudSave(OnDownloadCloudSaveCallback callback) {
  const BrAuthentication& account = BrAuthentication::Instance();
  if (!account.IsLogin()) {
    BrDebug::LogError(TAG, "Cloud save downloading failed, error = client is not logged in");
    // Without a login the callback runs before this method returns.
    return callback(std::nullopt);
  }
  const auto answer = [callback](const BrMultiplayer::GetUserShareDataResult& result) {
    // A reply that is no JSON object arrives as an empty document, not as `nullopt`.
    if (result.isSuccess) return callback(SaveData(result.data));
    BrDebug::LogErrorFormat(TAG, "Cloud save downloading failed, error = {0}", result.ToString());
    callback(std::nullopt);
  };
  BrMultiplayer::Instance().GetUserShareData(account.UserId(), account.AuthToken(), account.UserId(), true, answer);
}

void SaveDataHelper::Initialize() {
  bool isDamaged = false;
  const auto isDocument = [&](const std::string& text) {
    // The last text checked decides the flag. It stays false when no text was checked, so an
    // absent file is not reported as damaged.
    isDamaged = !IsDocument(text);
    return !isDamaged;
  };
  if (const auto text = FileHelper::LoadFile(Directory(), FILENAME, ShouldEncrypt(), isDocument)) {
    SaveData::operator=(SaveData(*text));
  } else if (isDamaged) {
    BrDebug::LogError(TAG, fmt::format("{} is damaged and has no good copy left, so its values are lost", FILENAME));
  }
  engine::DataFolder::Committing().Add(this, &SaveDataHelper::WriteIfScheduled);
}

void SaveDataHelper::WriteIfScheduled() {
  // Lowers the flag as it is read, so several changes cost one write and a commit without changes
  // costs none.
  if (std::exchange(isScheduleSaving, false)) FileHelper::SaveFile(Directory(), FILENAME, Serialize(), ShouldEncrypt());
}

}  // namespace Brimsel
