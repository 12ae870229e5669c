/*
 * Runs a pretend purchase from question to answer. `InitBilling` fixes which ids can be bought, so
 * before it every purchase is refused, while `List` only supplies the name and price to show.
 * `BuyProduct` opens a dialog whose buttons lead to `Complete` or to a cancellation, and
 * `isAsking` keeps a second dialog from opening meanwhile.
 */
#include "device/billing_plugin.h"

#include <fmt/core.h>

#include "device/plugins.h"
#include "device/screens/dialog.h"
#include "engine/assets/json.h"
#include "engine/assets/split.h"
#include "engine/assets/values.h"
#include "engine/storage/preferences.h"

namespace device {
namespace {

// The closing comma leaves an empty last piece, which is cut off: "a,b," splits into "a", "b" and
// "", and gives two ids.
std::set<std::string> IdsOf(const std::string& list) {
  const std::vector<std::string> ids = engine::Split(list, ',');
  return {ids.begin(), ids.end() - 1};
}

std::string OwnedKey(const std::string& productId) { return "Device_OWNS_" + productId; }

}  // namespace

void BillingPlugin::InitBilling(const std::string& consumables, const std::string& nonConsumables) {
  consumableIds = IdsOf(consumables);
  nonConsumableIds = IdsOf(nonConsumables);
}

void BillingPlugin::BuyProduct(const std::string& productId) {
  if (!consumableIds.contains(productId) && !nonConsumableIds.contains(productId)) {
    return Reply("OnTransactionAttemptFailed", productId, "Unknown product");
  }
  if (isAsking) return Reply("OnTransactionAttemptFailed", productId, "Another purchase is under way");

  // A product that was never listed gets an empty entry here, so it is shown under its id at
  // "$0.00".
  const Listing& listing = listings[productId];
  const auto cancel = [this, productId] {
    // Both ways out of the dialog must clear this, or no further purchase could be asked for.
    isAsking = false;
    Reply("OnTransactionCancelled", productId);
  };
  Dialog::Show(
      "Store",
      {listing.name.empty() ? productId : listing.name, fmt::format("${:.2f}", listing.price), "Buy", "Cancel"},
      [this, productId] { Complete(productId); }, cancel);
  isAsking = true;
}

bool BillingPlugin::Restore(const std::string& productId) {
  if (!engine::Preferences::HasKey(OwnedKey(productId))) return false;
  Reply("OnTransactionRestored", productId);
  return true;
}

void BillingPlugin::Complete(const std::string& productId) {
  isAsking = false;
  // Only a non-consumable leaves the key that `Restore` looks for.
  if (nonConsumableIds.contains(productId)) engine::Preferences::SetInt(OwnedKey(productId), 1);
  Reply("OnTransactionComplete", productId);
}

void BillingPlugin::Reply(const char* message, const std::string& productId, const std::string& error) {
  engine::Node reply;
  reply.Set("SkuID", engine::WriteValue(productId));
  reply.Set("PriceLocalized", engine::WriteValue(listings[productId].price));
  reply.Set("PriceCurrencyCode", engine::WriteValue(std::string("USD")));
  reply.Set("Error", engine::WriteValue(error));
  Plugins::SendMessage(message, engine::Json::Write(reply));
}

}  // namespace device
