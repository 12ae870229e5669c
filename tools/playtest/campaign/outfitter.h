#pragma once

#include "playtest/driver.h"
#include "progression/items/item_in_inventory.h"

namespace playtest {

/// Makes the most of the bag and the purse on the equipment page, which must be showing.
class Outfitter {
 public:
  explicit Outfitter(Driver& driver) : driver(driver) {}

  void FuseAll();
  /// Wears the rarest of each kind. Whatever it replaces is dismantled if it had levels, to get their price back.
  void WearTheBest();
  /// Raises what is worn, the cheapest level first, for as long as coins and scrolls last.
  void UpgradeWorn();
  void RaiseHero();

 private:
  void OpenInBag(const Scripts::ItemInInventory& item);
  void DismantleLevelled();

  Driver& driver;
};

}  // namespace playtest
