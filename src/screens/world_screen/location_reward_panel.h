#pragma once

#include "core/ui/ui_panel.h"

namespace engine {
class Text;
}

namespace Scripts {

/// The next location challenge between its neighbours, what it pays, and the button that claims it.
class LocationRewardPanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;
  /// Does nothing until the challenge has been reached.
  void GetReward();

  void Describe(engine::Fields& fields) override;

 private:
  /// Where one challenge is shown.
  struct Holder {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Text> location;
    engine::Ref<engine::Text> room;

    void Show(bool exists, engine::Vec2 challenge) const;
    void Describe(engine::Fields& fields);
  };

  /// Where one kind of reward is shown.
  struct Prize {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Text> amount;

    void Show(char sign, float value) const;
    void Describe(engine::Fields& fields);
  };

  void OnCreate() override;
  void LoadLocationRewardInfo();

  engine::Ref<engine::Object> rewardObject;
  Prize coins;
  Prize stones;
  Prize energy;
  Prize keyForChest1;
  Prize keyForChest2;
  Holder previous;
  Holder current;
  Holder next;
  engine::Ref<engine::Text> locationChallengeDescription;
  engine::Ref<engine::Object> getRewardButton;
};

}  // namespace Scripts
