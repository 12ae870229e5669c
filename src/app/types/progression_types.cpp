#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

void AddProgressionTypes(engine::TypeRegistry& types) { types.Add<>(); }

}  // namespace Scripts
