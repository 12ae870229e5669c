#pragma once

namespace engine {

class TypeRegistry;

/// Adds the engine's own component and asset types.
void AddEngineTypes(TypeRegistry& types);

}  // namespace engine
