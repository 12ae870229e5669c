/*
 * Keeps copies of templates in lists keyed by the template's address, and lends out inactive ones.
 * Start-up fills the lists from the settings; a request searches them and makes a new copy when
 * none is ready. Nothing reports a returned copy: the next search for its template notices that it
 * is inactive.
 */
#include "core/pooling/pooling_manager.h"

#include <map>

#include "core/pooling/pooling_settings.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace Palvanteer {
namespace {

constexpr std::int64_t kHandedOut = -1;

struct PooledObject {
  engine::Ref<engine::Object> PooledCopy;
  /// It may be handed out in any later frame.
  std::int64_t AvailableFrame = 0;
};

struct PoolState {
  engine::Ref<engine::Object> pooledObjectsParent;
  std::map<const engine::Template*, std::vector<PooledObject>> pool;
};
PoolState& Self() { return engine::State<PoolState>(); }

void InitializePool() {
  // Replaces the whole state, so the old lists go together with the old container. This must
  // precede the loop, which puts its copies into the new one.
  Self() = {.pooledObjectsParent = engine::Object::Create("Pooled Objects")};
  for (const auto& entry : engine::Assets::Load<PoolingSettings>("Pooling System/Settings").objectsToPool) {
    for (int i = 0; i < entry.minimumPooledAmount; ++i) PoolingManager::AddObjectToPool(*entry.objectToPool);
  }
}

/// The container goes with an unloaded scene, but is still there when the first one loads.
void ResetPool() {
  if (!Self().pooledObjectsParent) InitializePool();
}

}  // namespace

void PoolingManager::Initialize() {
  InitializePool();
  engine::Scene::Loaded().Add(&ResetPool);
}

engine::Object& PoolingManager::GetPooledObject(const engine::Template& source) {
  std::vector<PooledObject>& copies = Self().pool[&source];
  // Copies that were destroyed, or soon will be, leave the list first, so the search below does
  // not dereference an empty reference.
  std::erase_if(copies, [](const PooledObject& copy) { return !copy.PooledCopy || copy.PooledCopy->IsDoomed(); });

  const std::int64_t frame = engine::Time::Frame();
  for (PooledObject& copy : copies) {
    if (copy.PooledCopy->IsActiveInHierarchy()) continue;
    // A returned copy that is first noticed in frame 100 is marked 101, and the strict comparison
    // below lends it out from frame 102.
    if (copy.AvailableFrame == kHandedOut) {
      // Only just given back: let its last user's frame pass.
      copy.AvailableFrame = frame + 1;
    } else if (copy.AvailableFrame < frame) {
      copy.AvailableFrame = kHandedOut;
      return *copy.PooledCopy;
    }
  }
  return AddObjectToPool(source);
}

engine::Object& PoolingManager::AddObjectToPool(const engine::Template& source) {
  engine::Object& copy = engine::InstantiateInactive(source, &PoolContainer());
  Self().pool[&source].push_back({copy});
  return copy;
}

engine::Object& PoolingManager::PoolContainer() { return *Self().pooledObjectsParent; }

}  // namespace Palvanteer
