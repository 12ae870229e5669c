#pragma once

#include "engine/scene/component.h"
#include "screens/currency/coin_or_gem_animation_event.h"

namespace engine {
class Image;
class Sound;
class Sprite;
class Template;
class Widget;
}  // namespace engine

namespace Scripts {

/// The shower of coins or gems that scatters from the middle of the screen and flies to their counter. The menu takes
/// no presses meanwhile.
class AnimationPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadObjects(const CoinOrGemAnimationEvent& event);
  engine::Routine Burst(bool isCoin);

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Template> flyingIcon;
  engine::Ref<engine::Sprite> coin;
  engine::Ref<engine::Sprite> gem;
  engine::Ref<engine::Widget> positionForCoin;
  engine::Ref<engine::Widget> positionForGem;
  engine::Ref<engine::Sound> coinSound;
  engine::Ref<engine::Sound> gemSound;
};

}  // namespace Scripts
