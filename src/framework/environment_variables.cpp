#include "framework/environment_variables.h"

#include "engine/assets/fields.h"
#include "engine/scene/application.h"

namespace Brimsel {

void PlatformData::Describe(engine::Fields& fields) {
  fields("appName", appName);
  fields("publicKey", publicKey);
  fields("privateKey1", privateKey1);
  fields("privateKey2", privateKey2);
  fields("privateKey3", privateKey3);
  fields("storeUrl", storeUrl);
  fields("localyticsDebugKey", localyticsDebugKey);
  fields("localyticsReleaseKey", localyticsReleaseKey);
  fields("ironSourceKey", ironSourceKey);
}

void ServiceAddresses::Describe(engine::Fields& fields) {
  fields("flight", flight);
  fields("platformServer", platformServer);
  fields("logServer", logServer);
  fields("countryLookup", countryLookup);
  fields("webHost", webHost);
  fields("supportEmail", supportEmail);
}

void EnvironmentVariables::Describe(engine::Fields& fields) {
  fields("editorPlatformSetting", editorPlatformSetting);
  fields("isDebugBuild", isDebugBuild);
  fields("android", android);
  fields("ios", ios);
  fields("tenjinApiKey", tenjinApiKey);
  fields("localizationCsvFile", localizationCsvFile);
  fields("debugLog", debugLog);
  fields("encryptSaveData", encryptSaveData);
  fields("addresses", addresses);
  fields("accountPassword", accountPassword);
}

bool EnvironmentVariables::IsDebugBuild() const {
  return isDebugBuild && engine::Application::Current().Settings().isDevelopmentBuild;
}

const PlatformData& EnvironmentVariables::CurrentPlatform() const {
  return kRunningPlatform == Platform::Android ? android : ios;
}

}  // namespace Brimsel
