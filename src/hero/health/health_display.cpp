/*
 * Turns health values into the bar's fill, its colour and an optional number, and shows the power
 * score in debug builds. It keeps no health of its own, so the display changes only when
 * ApplyHealthState is called.
 */
#include "hero/health/health_display.h"

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "framework/global_context.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {
namespace {

constexpr float kHighAbove = 0.5f;
constexpr float kMediumAbove = 0.2f;

}  // namespace

void HealthDisplay::Describe(engine::Fields& fields) {
  fields.Required("healthStateBar", healthStateBar);
  fields("heightHealthValueColor", heightHealthValueColor);
  fields("mediumHealthValueColor", mediumHealthValueColor);
  fields("lowHealthValueColor", lowHealthValueColor);
  fields("currentHealthValueText", currentHealthValueText);
  fields.Required("powerLevelText", powerLevelText);
}

void HealthDisplay::ApplyHealthState(float currentHealthValue, float maxHealthValue) {
  if (currentHealthValueText)
    currentHealthValueText->SetText(std::to_string(engine::TruncateToInt(currentHealthValue)));
  const float share = currentHealthValue / maxHealthValue;
  // The cutoff runs against the health: 30 of 100 gives a share of 0.3, a cutoff of 0.7 and the
  // medium colour.
  healthStateBar->SetAlphaCutoff(1 - share);
  // Both limits are exclusive, so exactly half is already medium and exactly a fifth is low.
  healthStateBar->SetColor(share > kHighAbove     ? heightHealthValueColor
                           : share > kMediumAbove ? mediumHealthValueColor
                                                  : lowHealthValueColor);
}

void HealthDisplay::UpdatePowerLevelText() {
  if (!Brimsel::GlobalContext::Environment().IsDebugBuild()) return;
  powerLevelText->Owner().SetActive(true);
  powerLevelText->SetText("PL: " + std::to_string(PlayerLevelManager::PowerLevel()));
}

}  // namespace Scripts
