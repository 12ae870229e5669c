#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

void AddScreensTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Scripts
