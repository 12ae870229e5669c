/*
 * Loads the remote variables at start-up and keeps them in shared state, so callers get the same
 * list without loading again; `Initialize` must run first.
 */
#include "core/remote/remote_manager.h"

#include "engine/assets/assets.h"
#include "engine/scene/state.h"

namespace Palvanteer {
namespace {

struct RemoteState {
  std::vector<engine::Ref<RemoteVariable>> remoteVariables;
};

}  // namespace

void RemoteManager::Initialize() {
  engine::State<RemoteState>().remoteVariables = engine::Assets::LoadAll<RemoteVariable>("");
}

const std::vector<engine::Ref<RemoteVariable>>& RemoteManager::RemoteVariables() {
  return engine::State<RemoteState>().remoteVariables;
}

}  // namespace Palvanteer
