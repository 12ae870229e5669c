#pragma once

#include "hero/abilities/ability_settings.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Scripts {

/// The prizes of the spin that a video pays for.
enum class WheelBonusType { gem = 1, coin = 2 };

/// What the free spin has won: an ability or, without one, experience.
struct SelectedWheelItem {
  engine::Ref<AbilitySettings> selectedAbilitySettings;
  int ExperienceCount = 0;
};

/// One of the fortune wheel's six segments.
class WheelItem : public engine::Component {
 public:
  static constexpr int kSegmentCount = 6;

  /// The segment that is under the pointer when the wheel has turned by that many degrees, from 0 to 360.
  static int SegmentAt(float degrees);

  void Describe(engine::Fields& fields) override;

  void ResetWheelItem();
  /// An ability or, without one, `currencyCount` units of experience under `currencySprite`.
  void LoadItem(engine::Ref<Scripts::AbilitySettings> setAbilitySettings, engine::Ref<engine::Sprite> currencySprite,
                int currencyCount);
  void LoadCurrencyItem(engine::Ref<engine::Sprite> currencySprite, int currencyCount, WheelBonusType wheelBonusType);

  const engine::Ref<Scripts::AbilitySettings>& AbilitySettings() const { return abilitySettings; }
  int ExperienceCount() const { return experienceCount; }
  WheelBonusType BonusType() const { return bonusType; }
  int CurrencyValue() const { return currencyValue; }
  /// Despite its name, true once it has been loaded.
  bool IsEmpty() const { return isEmpty; }

 private:
  void Show(bool isCurrency);

  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Image> coinsPack;
  engine::Ref<engine::Text> itemName;

  int experienceCount = 0;
  engine::Ref<Scripts::AbilitySettings> abilitySettings;
  WheelBonusType bonusType{};
  int currencyValue = 0;
  bool isEmpty = false;
};

}  // namespace Scripts
