/*
 * Passes two Brimsel classes, for which one framework header is included, to the caller's
 * registry.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "framework/global_context.h"

namespace Scripts {

void AddFrameworkTypes(engine::TypeRegistry& types) {
  types.Add<Brimsel::GlobalContext, Brimsel::EnvironmentVariables>();
}

}  // namespace Scripts
