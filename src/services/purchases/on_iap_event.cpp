/*
 * Turns a store's JSON reply into a purchase event and formats such an event as one line of text.
 * The caller supplies the state, since it is not read from the reply.
 */
#include "services/purchases/on_iap_event.h"

#include <fmt/core.h>

#include "engine/assets/enum_names.h"
#include "engine/assets/json.h"
#include "framework/parse_api.h"

namespace Brimsel {

OnIapEvent::OnIapEvent(std::string_view responseText, IapState state, Platform platform) : state(state) {
  const engine::Node reply = engine::Json::Parse(responseText);
  if (!reply.IsMap()) reply.Fail("the store's reply is not an object");
  const bool isAndroid = platform == Platform::Android;
  // Each member is passed as its own fallback, so a reply without SkuID leaves productId empty.
  productId = ParseApi::ParseDict(reply, "SkuID", productId);
  price = ParseApi::ParseDict(reply, isAndroid ? "PriceLocalized" : "UnitPrice", price);
  currencyCode = ParseApi::ParseDict(reply, isAndroid ? "PriceCurrencyCode" : "CurrencyCode", currencyCode);
  error = ParseApi::ParseDict(reply, "Error", error);
}

std::string OnIapEvent::ToString() const {
  return fmt::format("ProductId={0},Price={1},CurrencyCode={2},State={3},Error={4}", productId, price, currencyCode,
                     engine::EnumName(state), error);
}

}  // namespace Brimsel
