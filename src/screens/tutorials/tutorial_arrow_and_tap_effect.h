#pragma once

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace Scripts {

/// Starts a tutorial's bobbing arrow and its spreading ring together, each time they appear.
class TutorialArrowAndTapEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("tapEffectAnimator", tapEffectAnimator);
    fields.Required("arrowAnimator", arrowAnimator);
  }

 private:
  void OnEnable() override {
    tapEffectAnimator->Play("Base Layer.TapEffect_anim");
    arrowAnimator->Play("Base Layer.TutorialArrow_arrow");
  }

  engine::Ref<engine::Animator> tapEffectAnimator;
  engine::Ref<engine::Animator> arrowAnimator;
};

}  // namespace Scripts
