#pragma once

#include "core/purchases/purchase_manager.h"
#include "engine/scene/component.h"

namespace Palvanteer {

/// Opens the store when the scene begins.
class BootLoader : public engine::Component {
  void OnCreate() override { PurchaseManager::Instance(); }
};

}  // namespace Palvanteer
