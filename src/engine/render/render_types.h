/*
 * Declares the call that adds the render classes to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void AddRenderTypes(TypeRegistry& types);

}  // namespace engine
