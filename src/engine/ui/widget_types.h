#pragma once

namespace engine {

class TypeRegistry;

/// Lets content name the components of the interface.
void AddWidgetTypes(TypeRegistry& types);

}  // namespace engine
