#pragma once

#include <utility>
#include <vector>

#include "core/ui/ui_panel.h"
#include "hero/abilities/abilities_pack.h"
#include "hero/choices/select_ability_panel_type.h"
#include "hero/choices/wheel_item.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Scripts {

class AbilityButton;
class AbilitySelectionRoulette;
class TraderMaterialSettings;
class TraderMaterialSlot;

/// The panel behind every offer of a run: the level-up and bonus roulettes, the angel, the devil, the fortune wheel and
/// the trader. There is one instance for each, with only the widgets that its offer needs; the
/// `SetSelectAbilityPanelType` that opens it says which offer to make. Time stands still while it is open.
class SelectNewAbilityPanel : public UIPanel {
 public:
  /// Gives the hero the ability, and says what it does.
  static void GrantWithToast(const engine::Ref<AbilitySettings>& ability);

  void Describe(engine::Fields& fields) override;
  void SetPanel(const std::any& subData) override;
  /// Closing the wheel grants what its free spin won.
  void HidePanel() override;

  /// True only the first time that it is asked in an opening, which grants one choice however fast the taps come.
  bool ClaimChoice() { return !std::exchange(choiceWasMade, true); }

 private:
  void OnFrame() override { TakeOverStop(); }
  void OnDisable() override;
  /// Opened while another panel had stopped time, it keeps time stopped when that one closes first. It would otherwise
  /// restore a scale of 0, for good.
  void TakeOverStop();

  void LoadAbilities();
  void LoadLevelUp();
  void AddDefaultAbility(SelectAbilityPanelType type);
  void LoadAngel();
  void LoadDevil();
  void GetAbilityFromDevil();
  void CancelDevil() { HidePanel(); }
  void LoadTrader();

  // In select_new_ability_panel_wheel.cpp.
  void LoadWheel();
  void LoadAbilitiesToWheel();
  void LoadRvItemsToWheel();
  /// Gives as many segments as there are abilities to `loadMain`, with their count so far, and the rest to
  /// `loadFiller`.
  void DealSegments(const std::function<void(WheelItem&, int)>& loadMain,
                    const std::function<void(WheelItem&)>& loadFiller);
  void RotateWheel();
  void ShowRv();
  void SpinRvWheel(bool isSuccess);
  void ShowVideoOffer(bool isShown);
  void StartSpin(engine::Routine afterStop);
  engine::Routine Spin(engine::Routine afterStop);
  engine::Routine ApplyRotationEffect();
  engine::Routine EnableRvWheel();
  engine::Routine Disable();
  const WheelItem& ItemUnderPointer() const;
  void SendReward();
  void SendRvReward() const;

  engine::Ref<engine::Text> panelNameText;
  engine::Ref<engine::Text> panelDescriptionText;
  engine::Ref<engine::Object> rotateObject;
  std::vector<engine::Ref<WheelItem>> itemsRoot;
  /// Spins the wheel, or accepts the devil's offer.
  engine::Ref<engine::Button> wheelButton;
  engine::Ref<engine::Text> remainRvForWheelText;
  engine::Ref<engine::Button> rvWheelButton;
  engine::Ref<engine::Button> cancelWheelButton;
  engine::Ref<engine::Sprite> smallCurrencyPack;
  engine::Ref<engine::Sprite> largeCurrencyPack;
  engine::Ref<engine::Sprite> smallExperiencePack;
  engine::Ref<engine::Sprite> largeExperiencePack;
  engine::Ref<AbilityButton> devilAbility;
  std::vector<engine::Ref<AbilityButton>> angelAbility;
  std::vector<engine::Ref<AbilitySelectionRoulette>> levelUpAbility;
  std::vector<engine::Ref<TraderMaterialSettings>> smallMaterialPack;
  std::vector<engine::Ref<TraderMaterialSettings>> largeMaterialPack;
  engine::Ref<TraderMaterialSlot> smallMaterialSlots;
  engine::Ref<TraderMaterialSlot> largeMaterialSlots;
  engine::Ref<engine::Sprite> premiumCurrencyIcon;
  engine::Ref<engine::Sound> spinSound;
  engine::Ref<engine::Sound> prizeSound;

  SelectAbilityPanelType selectAbilityPanelType{};
  AbilityList selectedAbilities;
  bool abilitiesWasLoaded = false;
  bool choiceWasMade = false;
  float currentPlayerHpValue = 0;
  /// The time scale that it found when it opened.
  float wasTime = 1;
  /// Of the wheel, in degrees a second.
  float currentSpeed = 0;
  SelectedWheelItem rewardItem;
};

}  // namespace Scripts
