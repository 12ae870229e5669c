#pragma once

#include <optional>
#include <string>

#include "engine/scene/listener.h"
#include "framework/save/save_data.h"
#include "framework/singleton.h"

namespace Brimsel {

/// The live save document. It has the getters and setters of `SaveData`; all changes of one frame become one write of
/// the file "saveData", committed together with whatever else that frame stored.
class SaveDataHelper : public Singleton<SaveDataHelper>, public SaveData {
 public:
  /// Gets no document when the download failed.
  using OnDownloadCloudSaveCallback = engine::Listener<std::optional<SaveData>>;

  static std::string Directory();

  void OverrideSaveData(const SaveData& saveData);
  void Save() { isScheduleSaving = true; }

  /// Sends the document to the device account's store.
  void UploadCloudSave();
  /// Fetches that copy, without putting it in force.
  void DownloadCloudSave(OnDownloadCloudSaveCallback callback);

 private:
  void Initialize() override;
  void OnChanged() override { Save(); }
  void WriteIfScheduled();

  bool isScheduleSaving = false;
};

}  // namespace Brimsel
