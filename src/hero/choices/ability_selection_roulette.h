#pragma once

#include "engine/animation/ease.h"
#include "hero/abilities/abilities_pack.h"
#include "hero/choices/ability_button.h"

namespace engine {
class Sound;
class Widget;
}  // namespace engine

namespace Scripts {

/// How a roulette comes by the ability on which it stops.
enum class RandomIndex {
  /// The three roulettes stop on three different positions of the candidates, drawn before they spin.
  DecideBefore,
  /// Each draws for itself.
  DoNothing,
};

/// An ability button that first spins: two pictures take turns sliding down through a window, on real time, and it can
/// be tapped once the last has settled.
class AbilitySelectionRoulette : public AbilityButton {
 public:
  static constexpr int kRouletteCount = 3;

  /// Draws the positions for `DecideBefore`, unless they have been drawn. It may find fewer than three.
  static void AddDataToChosenList(RandomIndex type, const std::vector<float>& chances);

  void Describe(engine::Fields& fields) override;

  /// `abilities` must not be empty. `blockIndex` is its place among the three.
  void StartAbilitySelection(AbilityList abilities, RandomIndex type, int blockIndex);

 private:
  void ReportChoice() const override;

  void MoveAbilitiesRoulette(engine::Ease ease, void (AbilitySelectionRoulette::*onMoved)());
  void CompleteStep();
  void Settle();
  engine::Ref<AbilitySettings> Pick() const;

  /// The window, and the place one step above it.
  engine::Ref<engine::Widget> firstIconRoot;
  engine::Ref<engine::Widget> secondIconRoot;
  /// What moves: the first carries `abilityIcon`, the second `secondIcon`.
  engine::Ref<engine::Widget> firstAbility;
  engine::Ref<engine::Widget> secondAbility;
  engine::Ref<engine::Image> secondIcon;
  float timeToSelect = 1;
  int changedAbilities = 1;
  engine::Ref<engine::Sound> stepSound;

  RandomIndex mode = RandomIndex::DoNothing;
  int place = 0;
  int remainChanges = 0;
  AbilityList availableAbilities;
  std::vector<float> chances;
  engine::Ref<AbilitySettings> currentAbility;
  engine::Ref<AbilitySettings> nextAbility;
  float yDistanceBetweenIcons = 0;
};

}  // namespace Scripts
