/*
 * Turns the hero's auras as one group and keeps them evenly spread. AddAura gives a new aura its
 * damage, then either holds it as the shield or lists it and has the list spaced again a frame
 * later. When the game state becomes the menu, the listed auras and the held shield are destroyed.
 */
#include "hero/abilities/auras/auras_holder.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "hero/abilities/ability_settings.h"

namespace Scripts {

void AurasHolder::Describe(engine::Fields& fields) { fields("rotateSpeed", rotateSpeed); }

void AurasHolder::OnCreate() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &AurasHolder::OnGameStateChange}, true);
}

void AurasHolder::OnFrame() {
  Owner().SetLocalRotation(Owner().LocalRotation() * engine::FromYaw(rotateSpeed * engine::Time::Delta()));
}

void AurasHolder::AddAura(const AbilitySettings& instanceAbility, float damage) {
  // Created inactive, so that the aura has its damage before it first becomes active.
  engine::Object& aura = engine::InstantiateInactive(instanceAbility.AbilityEffect().Owner(), &Owner());
  aura.SetLocalPosition({});
  aura.Require<Ability>().SetDamage(damage);
  aura.SetActive(true);

  if (instanceAbility.AbilityType() == AbilityType::ShieldAura) {
    shieldAura = aura;
    aura.SetLocalRotation({});
  } else {
    auras.emplace_back(aura);
    StartRoutine(RecalculateAurasPosition());
  }
}

engine::Routine AurasHolder::RecalculateAurasPosition() {
  constexpr float kHalfTurn = 180;
  // The size is read after this wait, so auras added in the same frame end up with the same final
  // spacing.
  co_await engine::NextFrame{};
  for (std::size_t i = 0; i < auras.size(); ++i) {
    // Two auras stand at 0 and 90 degrees, three at 0, 60 and 120. Dividing as floats keeps the
    // fractions.
    auras[i]->SetLocalEulerAngles({0, kHalfTurn * float(i) / float(auras.size()), 0});
  }
}

void AurasHolder::OnGameStateChange(const GameStateChangeEvent& event) {
  if (event.GameState != GameState::Menu) return;
  for (const auto& aura : auras) aura->Destroy();
  auras.clear();
  if (shieldAura) shieldAura->Destroy();
}

}  // namespace Scripts
