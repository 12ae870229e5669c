#pragma once

#include <map>
#include <set>
#include <string>

namespace device {

/// The store. It asks on a sheet, charges nothing, and answers with messages to the receiver in a later frame.
class BillingPlugin {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.iap.IapPlugin";

  /// What a phone's store would have been told by the publisher.
  struct Listing {
    std::string name;
    double price = 0;
  };

  void List(const std::string& productId, Listing listing) { listings[productId] = std::move(listing); }
  /// Each list is product ids, every one followed by a comma. Only these can be bought.
  void InitBilling(const std::string& consumables, const std::string& nonConsumables);
  void BuyProduct(const std::string& productId);
  /// Answers whether the product was bought before and is kept for good.
  bool Restore(const std::string& productId);

 private:
  void Complete(const std::string& productId);
  void Reply(const char* message, const std::string& productId, const std::string& error = {});

  std::map<std::string, Listing> listings;
  std::set<std::string> consumableIds;
  std::set<std::string> nonConsumableIds;
  bool isAsking = false;
};

}  // namespace device
