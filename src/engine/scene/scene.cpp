/*
 * Loads a scene from a template and defers reloading to ReloadIfAsked, which destroys the old
 * scene, announces that, and then loads the remembered path again.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"

namespace engine {
namespace {

struct SceneState {
  std::string path;
  bool isReloadAsked = false;
  Hook<> loaded;
  Hook<> unloaded;
};

}  // namespace

void Scene::Load(std::string path) {
  const Template& source = Assets::Load<Template>(path);
  // Stored only after the template has loaded, so a load that throws leaves the earlier path for
  // Reload.
  State<SceneState>().path = std::move(path);
  Object& scene = InstantiateInactive(source);
  scene.SetName(source.Root().Name());
  scene.SetActive(true);
  Guarded("Scene", Loaded());
}

void Scene::Reload() { State<SceneState>().isReloadAsked = true; }

Hook<>& Scene::Loaded() { return State<SceneState>().loaded; }

Hook<>& Scene::Unloaded() { return State<SceneState>().unloaded; }

Object& Scene::Root() { return State<Lifecycle>().Root(); }

void Scene::ReloadIfAsked() {
  SceneState& state = State<SceneState>();
  // The flag is cleared before the work, so a reload requested during it is kept for the next
  // call.
  if (!std::exchange(state.isReloadAsked, false)) return;
  State<Lifecycle>().DoomScene();
  State<Lifecycle>().RunDestruction();
  Guarded("Scene", Unloaded());
  Load(state.path);
}

}  // namespace engine
