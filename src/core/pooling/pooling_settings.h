#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"

namespace Palvanteer {

struct PooledObjectSettings {
  engine::Ref<engine::Template> objectToPool;
  int minimumPooledAmount = 0;

  void Describe(engine::Fields& fields) {
    fields.Required("objectToPool", objectToPool);
    fields("minimumPooledAmount", minimumPooledAmount);
  }
};

/// The copies that the pool makes in advance. Each template is named once.
struct PoolingSettings : engine::Asset {
  std::vector<PooledObjectSettings> objectsToPool;

  void Describe(engine::Fields& fields) override { fields("objectsToPool", objectsToPool); }
};

}  // namespace Palvanteer
