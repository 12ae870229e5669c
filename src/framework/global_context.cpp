/*
 * Backs the static side of `GlobalContext` with one shared state, so that the configuration and
 * the environment can be used before a scene has brought a root. The first root to be created
 * enters itself there, turns the ready flag on and starts the download; its start then makes the
 * services and posts `OnGlobalContextReadyEvent`. The flag is thus true a step earlier than the
 * event, and work given to `WhenReady` between the two runs at once.
 */
#include "framework/global_context.h"

#include "device/plugins.h"
#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "framework/framework_events.h"
#include "framework/save/save_keys.h"
#include "services/ads/ads_helper.h"
#include "services/logs/br_crash_logger_helper.h"
#include "services/logs/br_error_logger_helper.h"
#include "services/logs/br_logs_helper.h"
#include "services/tracking/facebook_helper.h"
#include "services/tracking/firebase_helper.h"

namespace Brimsel {
namespace {

constexpr std::string_view kServicesFile = "services.yaml";

struct GlobalContextState {
  engine::Ref<GlobalContext> instance;
  bool isReady = false;
  FlightHelper flight;
  engine::Ref<EnvironmentVariables> environmentVariables;
};

GlobalContextState& Self() { return engine::State<GlobalContextState>(); }

/// The file is written by hand, so a faulty one is reported and left where it is.
void ApplyServicesFile(EnvironmentVariables& environment) {
  const std::string* text = engine::DataFolder::Read(kServicesFile);
  // Without the file, the values of the loaded asset stand.
  if (!text) return;
  try {
    engine::ReadValue(environment, engine::Node::ParseYaml(*text, kServicesFile));
  } catch (const engine::ContentError& error) {
    engine::Log::Error("{}", error.what());
  }
}

}  // namespace

GlobalContext* GlobalContext::Instance() { return Self().instance.Get(); }

bool GlobalContext::IsReady() { return Self().isReady; }

void GlobalContext::SetIsReady(bool isReady) { Self().isReady = isReady; }

void GlobalContext::WhenReady(engine::Listener<> work) {
  if (IsReady()) return work();
  EventCenter::RegisterEvent<OnGlobalContextReadyEvent>(std::move(work));
}

FlightHelper& GlobalContext::Flight() { return Self().flight; }

EnvironmentVariables& GlobalContext::Environment() {
  engine::Ref<EnvironmentVariables>& environment = Self().environmentVariables;
  // The file is laid over the asset on first use only, so a later edit of it is not seen while the
  // asset is held.
  if (!environment) {
    environment = engine::Assets::Load<EnvironmentVariables>("EnvironmentVariables");
    ApplyServicesFile(*environment);
  }
  return *environment;
}

GlobalContext& GlobalContext::Root() { return *Self().instance; }

bool GlobalContext::IsFirstLaunch() {
  // The stored key marks that some launch has asked, and the member that it was this one. A second
  // call in the same launch finds the key but still returns true; in the next launch the member
  // starts false and stays so.
  if (!engine::Preferences::HasKey(SaveKeys::IS_FIRST_LAUNCH)) {
    engine::Preferences::SetInt(SaveKeys::IS_FIRST_LAUNCH, 1);
    isFirstLaunch = true;
  }
  return isFirstLaunch;
}

void GlobalContext::OnCreate() {
  // A reloaded scene can bring a second root. It removes itself before it touches the shared
  // state, so the first root stays in force and no second download starts here.
  if (Instance()) {
    Owner().SetActive(false);
    Owner().Destroy();
    return;
  }
  Self().instance = this;
  Owner().KeepAcrossScenes();
  // `HttpRequest::Send` drops requests while this is false and uses `Root()` once it is true, so
  // it comes after `instance` is set and before the download.
  SetIsReady(true);
  engine::Guarded("Downloading the configuration", [] { Flight().DownloadFlight(); });
  receiverAnchor = engine::Object::Create(device::Plugins::kReceiverName, &Owner());
}

void GlobalContext::OnStart() {
  // The results are unused: the calls are there so that the services exist before listeners of the
  // event run.
  FirebaseHelper::Instance();
  FacebookHelper::Instance();
  AdsHelper::Instance();
  BrCrashLoggerHelper::Instance();
  BrErrorLoggerHelper::Instance();
  BrLogsHelper::Instance();
  EventCenter::PostEvent<OnGlobalContextReadyEvent>();
}

void GlobalContext::OnPause(bool isPaused) { EventCenter::PostEvent(OnApplicationPauseEvent{.isPaused = isPaused}); }

}  // namespace Brimsel
