#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/text_asset.h"

namespace Brimsel {

enum class Platform { Android, iOS };

/// What the publisher's services know the application by, on one platform.
struct PlatformData {
  std::string appName;
  std::string publicKey;
  /// Joined in this order they are the signing key, which is never sent.
  std::string privateKey1;
  std::string privateKey2;
  std::string privateKey3;
  std::string storeUrl;
  std::string localyticsDebugKey;
  std::string localyticsReleaseKey;
  std::string ironSourceKey;

  void Describe(engine::Fields& fields);
};

/// Where the outside services are. No request goes to a service whose address is empty.
struct ServiceAddresses {
  /// The whole address of the configuration service, enciphered.
  std::string flight;
  /// The scheme and host of the server for all but session logs.
  std::string platformServer;
  /// The scheme and host of the server for session logs.
  std::string logServer;
  /// The whole address of the support panel's country lookup.
  std::string countryLookup;
  /// The scheme and host of the pages with the privacy policy and the terms of use.
  std::string webHost;
  /// Where support mail goes, unless the remote configuration says otherwise.
  std::string supportEmail;

  void Describe(engine::Fields& fields);
};

/// The settings of the framework. The file "services.yaml" of the data folder, if there is one, is laid over them.
class EnvironmentVariables : public engine::Asset {
 public:
  /// The desktop plays the part of the game's first phone platform.
  static constexpr Platform kRunningPlatform = Platform::Android;

  void Describe(engine::Fields& fields) override;

  /// True when the asset's switch is on and this is a development build.
  bool IsDebugBuild() const;
  const PlatformData& CurrentPlatform() const;
  const PlatformData& Android() const { return android; }
  void SetAndroid(PlatformData data) { android = std::move(data); }
  const PlatformData& iOS() const { return ios; }
  void SetiOS(PlatformData data) { ios = std::move(data); }
  const std::string& TenjinApiKey() const { return tenjinApiKey; }
  const engine::TextAsset& LocalizationCsvFile() const { return *localizationCsvFile; }
  bool ShouldLogDebugInfo() const { return debugLog; }
  bool ShouldEncryptSaveData() const { return encryptSaveData; }
  const ServiceAddresses& Addresses() const { return addresses; }
  const std::string& AccountPassword() const { return accountPassword; }

 private:
  Platform editorPlatformSetting = Platform::Android;
  bool isDebugBuild = true;
  PlatformData android;
  PlatformData ios;
  std::string tenjinApiKey;
  engine::Ref<engine::TextAsset> localizationCsvFile;
  bool debugLog = true;
  bool encryptSaveData = true;
  ServiceAddresses addresses;
  std::string accountPassword;
};

}  // namespace Brimsel
