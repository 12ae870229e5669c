/*
 * Holds the parts of the event bus that do not depend on the event's type: the count of scene
 * unloads, and the behaviour that runs the waits. `Initialize` must run before the first wait.
 */
#include "core/events/pub_sub_manager.h"

#include "core/events/pub_sub_manager_behaviour.h"
#include "core/start_up/template_manager.h"
#include "engine/scene/scene.h"

namespace Palvanteer {
namespace {

struct BusState {
  engine::Ref<PubSubManagerBehaviour> routinesManager;
  int sceneUnloads = 0;
};
BusState& Self() { return engine::State<BusState>(); }

}  // namespace

void PubSubManager::Initialize() {
  Self().routinesManager = TemplateManager::InitializeManagerBehaviour<PubSubManagerBehaviour>();
  // Unloading only raises the count. The subscribers of each event compare it with the count they
  // last saw, so no list of event types is needed here.
  engine::Scene::Unloaded().Add([] { ++Self().sceneUnloads; });
}

int PubSubManager::SceneUnloads() { return Self().sceneUnloads; }

engine::RoutineHandle PubSubManager::BeginWait(std::type_index event) {
  return Self().routinesManager->RegisterListener(event);
}

void PubSubManager::EndWaits(std::type_index event) { Self().routinesManager->PublishEvent(event); }

}  // namespace Palvanteer
