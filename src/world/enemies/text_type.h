#pragma once

namespace Scripts {

/// The style of a floating number.
enum class TextType { DefaultDamage = 1, FireDamage = 2, LightningDamage = 3, PoisonDamage = 4, Heal = 50, HpUp = 51 };

}  // namespace Scripts
