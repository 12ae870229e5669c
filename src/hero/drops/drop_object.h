#pragma once

#include "core/game_state/game_state_manager.h"
#include "engine/scene/component.h"
#include "progression/items/item_review_data.h"

namespace engine {
class SpriteRenderer;
}

namespace Scripts {

/// An item that an enemy has dropped. It lies out of reach until the room is complete and then flies to the hero.
///
/// It announces its item once, when it goes, whatever the cause; only one that is left when the run has ended goes in
/// silence, so that the next run is not credited with it.
class DropObject : public engine::Component {
 public:
  /// Takes every pickup at once: for when the run's items are about to be listed, and there is no time to fly.
  static void CollectAllLying();

  void Describe(engine::Fields& fields) override;

  /// To be called once, before it is activated.
  void SetWeaponInfo(const ItemReviewData& weapon, engine::Ref<engine::Object> player);

 protected:
  /// Each kind lists it under a name of its own.
  engine::Ref<engine::SpriteRenderer> preview;

 private:
  virtual void ShowItem(const ItemReviewData& /*weapon*/) {}
  virtual void Announce(const ItemReviewData& weapon) const = 0;

  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnGameStateChange(const GameStateChangeEvent& event);

  engine::Routine Collect();
  void Settle();

  /// Takes the colour of the item's rarity.
  engine::Ref<engine::SpriteRenderer> glow;

  ItemReviewData item;
  engine::Ref<engine::Object> playerTransform;
  bool isSettled = false;
};

}  // namespace Scripts
