#pragma once

#include "engine/scene/component.h"
#include "screens/shop/chests/chest_events.h"

namespace Scripts {

class ChestCard;

/// The shop's daily and weekly chests. Each opens for a video when it is free; otherwise for a key or, failing that,
/// for gems.
class Chests : public engine::Component {
 public:
  void UpdateData();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  ChestCard& CardOf(TimedChest chest) const;

  void GetFreeChest(TimedChest chest);
  void CheckRewardForChest(TimedChest chest, bool isSuccess);
  void BuyChest(TimedChest chest);
  void OpenForFree(TimedChest chest);
  void Open(TimedChest chest);
  void OnButtonClickInOpenChestPanel(const OpenChestPanelOnButtonClickEvent& data);

  engine::Ref<ChestCard> dailyCard;
  engine::Ref<ChestCard> weeklyCard;
};

}  // namespace Scripts
