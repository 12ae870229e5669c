#pragma once

#include "core/events/pub_sub_manager.h"
#include "hero/abilities/ability.h"
#include "hero/weapons/bullet_root_events.h"

namespace Scripts {

/// The effect of an ability that widens the hero's shot: it announces its root once, and is gone.
template <class RootEvent>
class BulletRootAbility : public Ability {
  void OnStart() override {
    PubSubManager::Publish<RootEvent>();
    Owner().Destroy();
  }
};

class AddForwardBulletRoot : public BulletRootAbility<AddForwardBulletRootEvent> {};
class AddBackwardBulletsRood : public BulletRootAbility<AddBackwardBulletRootEvent> {};
class AddDiagonBulletsRood : public BulletRootAbility<AddDiagonBulletsRootEvent> {};
class AddSideBulletsRood : public BulletRootAbility<AddSideBulletsRootEvent> {};

}  // namespace Scripts
