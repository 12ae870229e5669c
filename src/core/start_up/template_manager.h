#pragma once

#include <span>
#include <string_view>

#include "engine/scene/component.h"

namespace Palvanteer {

/// A static manager, as the start-up knows it.
struct SystemManager {
  /// A class without a static `Initialize` does not compile.
  template <class Manager>
  static constexpr SystemManager Of() {
    return {engine::TypeName<Manager>(), &Manager::Initialize};
  }

  std::string_view name;
  void (*initialize)();
};

/// Starts the static managers. Their order is also the order in which they hear of events.
class TemplateManager {
 public:
  /// Starts each manager exactly once: first those that the template settings name, then the rest as listed.
  static void Initialize(std::span<const SystemManager> managers);

  /// Gives a manager a component, on an object of its own that outlives the scene.
  template <class T>
  static T& InitializeManagerBehaviour() {
    return CreateBehaviourObject(engine::TypeName<T>()).template Add<T>();
  }

 private:
  static engine::Object& CreateBehaviourObject(std::string_view typeName);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::TemplateManager;
}  // namespace Scripts
