/*
 * Keeps the prize of one wheel segment and shows it either as a single picture, for the free spin,
 * or as a currency picture with a count, for the video's.
 */
#include "hero/choices/wheel_item.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Scripts {

// Each segment spans 60 degrees, so 130 / 60 = 2.17 gives segment 2. A full 360 would give 6,
// which the clamp brings back to 5.
int WheelItem::SegmentAt(float degrees) {
  constexpr float kSegmentAngle = 360.0f / kSegmentCount;
  return std::clamp(engine::TruncateToInt(degrees / kSegmentAngle), 0, kSegmentCount - 1);
}

void WheelItem::Describe(engine::Fields& fields) {
  fields.Required("itemImage", itemImage);
  fields.Required("coinsPack", coinsPack);
  fields.Required("itemName", itemName);
}

// Leaves the currency type and value alone; `LoadCurrencyItem` overwrites both.
void WheelItem::ResetWheelItem() {
  isEmpty = false;
  abilitySettings = nullptr;
  experienceCount = 0;
}

void WheelItem::LoadItem(engine::Ref<Scripts::AbilitySettings> setAbilitySettings,
                         engine::Ref<engine::Sprite> currencySprite, int currencyCount) {
  Show(false);
  abilitySettings = std::move(setAbilitySettings);
  // Tests the member, because the parameter has just been moved from. With an ability, the count
  // and the sprite passed in are ignored.
  experienceCount = abilitySettings ? 0 : currencyCount;
  itemImage->SetSprite(abilitySettings ? abilitySettings->AbilityUIImage() : currencySprite);
}

void WheelItem::LoadCurrencyItem(engine::Ref<engine::Sprite> currencySprite, int currencyCount,
                                 WheelBonusType wheelBonusType) {
  Show(true);
  abilitySettings = nullptr;
  bonusType = wheelBonusType;
  currencyValue = currencyCount;
  coinsPack->SetSprite(std::move(currencySprite));
  itemName->SetText("x" + std::to_string(currencyCount));
}

void WheelItem::Show(bool isCurrency) {
  isEmpty = true;
  itemImage->Owner().SetActive(!isCurrency);
  coinsPack->Owner().SetActive(isCurrency);
  itemName->Owner().SetActive(isCurrency);
}

}  // namespace Scripts
