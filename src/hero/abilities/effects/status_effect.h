#pragma once

#include "engine/assets/template.h"
#include "engine/math/color.h"
#include "world/enemies/text_type.h"

namespace Scripts {

/// Damage over time, added to an enemy's object by a bullet or an aura. It shows a pooled visual under the enemy, deals
/// its damage at every tick, and removes itself after the last.
class StatusEffect : public engine::Component {
 public:
  /// An enemy has at most one effect of a kind: one that it already has gets its ticks back, and keeps its damage.
  template <class Effect>
  static void Inflict(engine::Object& enemy, float damage, engine::Color damageColor, const engine::Template& visual) {
    if (Effect* present = enemy.Get<Effect>()) {
      present->AddTicks();
    } else {
      enemy.Add<Effect>().SetDamage(damage, damageColor, visual);
    }
  }

  void SetDamage(float damage, engine::Color damageColor, const engine::Template& visual);
  /// Back to the full count. The running interval is not restarted.
  void AddTicks() { damageTicsCount = kind.damageStartTicsCount; }
  /// Hands the visual back to the pool.
  void DestroyEffect();

 protected:
  struct Kind {
    int damageStartTicsCount;
    float ticsDelayTime;
    TextType textType;
    /// Where the visual sits, relative to the enemy.
    float visualHeight;
  };

  explicit StatusEffect(Kind kind) : kind(kind) {}

 private:
  void OnStart() override;
  void OnDestroy() override { DestroyEffect(); }

  engine::Routine Tick();

  const Kind kind;
  int damageTicsCount = 0;
  float currentDamage = 0;
  engine::Color damageTextColor;
  engine::Ref<engine::Object> instantiatedEffect;
};

/// The burn: short and quick.
class FireEffect : public StatusEffect {
 public:
  FireEffect()
      : StatusEffect({.damageStartTicsCount = 5,
                      .ticsDelayTime = 1.5f,
                      .textType = TextType::FireDamage,
                      .visualHeight = -0.5f}) {}
};

/// The poison: long and slow.
class ToxicEffect : public StatusEffect {
 public:
  ToxicEffect()
      : StatusEffect({.damageStartTicsCount = 8,
                      .ticsDelayTime = 2.5f,
                      .textType = TextType::PoisonDamage,
                      .visualHeight = -0.4f}) {}
};

}  // namespace Scripts
