#pragma once

#include "core/purchases/purchase_manager.h"

namespace Scripts {

/// Hands over what the store has been paid for. It listens for as long as the game runs, since the store may answer
/// when the shop has long been closed.
void DeliverPurchase(const PurchaseCompleteEvent& purchase);

}  // namespace Scripts
