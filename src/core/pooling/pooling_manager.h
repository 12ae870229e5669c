#pragma once

#include "engine/assets/template.h"

namespace Palvanteer {

/// Lends out copies of templates, so that frequent effects are not made and destroyed each time. A copy is given back
/// by deactivating it.
class PoolingManager {
 public:
  static void Initialize();

  /// An inactive copy, for the caller to place and activate.
  static engine::Object& GetPooledObject(const engine::Template& source);
  static engine::Object& AddObjectToPool(const engine::Template& source);
  /// The parent of every new copy.
  static engine::Object& PoolContainer();
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::PoolingManager;
}  // namespace Scripts
