/*
 * Compares the scene after a frame with the one before it and records the first broken rule as
 * text. `Inspect` takes a new `Scene`, checks amounts, items and time, and only then lets the new
 * scene replace `before`. The two time marks carry over between calls and measure how long the
 * game has stood still.
 */
#include "playtest/monkey/auditor.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/time/time.h"
#include "progression/inventory/inventory_manager.h"

namespace playtest {
namespace {

using Scripts::InventoryManager;
using Scripts::PanelsType;

/// Hundreds of random taps fit into it.
constexpr double kLongestStop = 90;
constexpr double kLongestStopWithoutAPanel = 5;

}  // namespace

Auditor::Auditor(Driver& driver) : panels(driver), before(Look()) {}

void Auditor::Inspect() {
  Scene now = Look();
  InspectAmounts(now.owned);
  InspectItems(now.owned);
  InspectTime();
  before = std::move(now);
}

Auditor::Scene Auditor::Look() const {
  const bool isShopping = IsOpen(PanelsType::Shop);
  return {
      .owned = Belongings::Now(),
      .isShopping = isShopping,
      .isDismantling = IsOpen(PanelsType::DivideItemPreviewPanel),
      .mayGetItems = isShopping || IsOpen(PanelsType::LocationLosePanel) || IsOpen(PanelsType::ChapterClearedPanel)};
}

bool Auditor::IsOpen(PanelsType type) const { return panels.Get(type).Owner().IsActiveInHierarchy(); }

void Auditor::InspectAmounts(const Belongings& now) {
  Expect(now.energy >= 0, "the energy is negative");
  for (const auto& [name, amount] : now.amounts) Expect(amount >= 0 && std::isfinite(amount), "an amount is negative");

  // Only what one frame stores is safe from a kill, so the goods must come in the frame that takes the price.
  const Belongings& old = before.owned;
  // Judged only if the shop was open before the frame and gems fell, say from 100 to 80.
  if (!before.isShopping || now.amounts.at("gems") >= old.amounts.at("gems")) return;
  Expect(
      now.ItemWorth() > old.ItemWorth() || now.amounts.at("coins") > old.amounts.at("coins") || now.energy > old.energy,
      "the shop took gems and gave nothing");
}

void Auditor::InspectItems(const Belongings& now) {
  using enum Scripts::EquipmentType;
  const auto worn = [](Scripts::EquipmentType type) {
    return std::ranges::count(InventoryManager::LastEquippedItems(), type, &Scripts::ItemInInventory::ItemType);
  };
  Expect(worn(MeleeWeapon) == 1 && worn(RangeWeapon) == 1 && worn(ChestPlate) <= 1 &&
             worn(Ring) <= InventoryManager::kRingSlots,
         "too many or too few items are worn");

  const Belongings& old = before.owned;
  if (now.items == old.items) return;
  if (now.ItemWorth() > old.ItemWorth()) {
    // The panel that explains an item may open in the very frame that brings it, so the scene
    // after counts as well.
    Expect(before.mayGetItems || Look().mayGetItems, "an item came from nowhere");
  } else {
    Expect(before.isDismantling && now.amounts.at("coins") > old.amounts.at("coins"), "an item was lost");
  }
}

void Auditor::InspectTime() {
  const double now = engine::Time::RealSinceStart();
  if (engine::Time::Scale() > 0) timeRanAt = now;
  // Running time, an open panel or a video renews the explanation. If time stops at 100 s with
  // none of these, the fault comes at 105 s; under a panel that stays open, at 190 s.
  if (timeRanAt == now || panels.Open() || Driver::IsShown("Video")) stopWasExplainedAt = now;
  Expect(now - stopWasExplainedAt < kLongestStopWithoutAPanel, "time stands still with no panel open");
  Expect(now - timeRanAt < kLongestStop, "time stands still, and no tap starts it");
}

void Auditor::Expect(bool holds, std::string_view otherwise) {
  if (holds || !fault.empty()) return;
  // Later faults are dropped. `before` still holds the old scene here, because `Inspect` replaces
  // it last.
  fault = fmt::format("{}\n  before: {}\n  after:  {}", otherwise, before.owned.ToText(), Belongings::Now().ToText());
}

}  // namespace playtest
