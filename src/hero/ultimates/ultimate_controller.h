#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace engine {
class Sound;
class SpriteRenderer;
}  // namespace engine

namespace Scripts {

class PlayerController;

/// What every hero's ultimate shares: it gathers charge, is cast by a double press once that is full, and runs for a
/// few seconds. The kinds say what happens meanwhile.
class UltimateController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// In 0..1.
  float Charge() const;
  bool CanApplyUltimate() const { return canApplyUltimate; }
  bool IsUltimate() const { return isUltimate; }

 protected:
  void OnCreate() override;
  /// The joystick was let go.
  virtual void StartUltimate() {}
  /// The joystick was pressed.
  virtual void EndUltimate() {}

  /// Takes the charge that fills the bar from that row of the remote table, if it is there.
  void ReadCooldown(const std::string& row);

  engine::Ref<PlayerController> playerController;
  engine::Hook<> onUltimateStart;
  /// Called at every change of room too, whether or not the ultimate ran.
  engine::Hook<> disableUltimate;

 private:
  void OnStart() override;

  void SetCharge(float value);
  void ShowFill(float fill);
  void IncreaseUltimateProgress(float value);
  void DetectUltiBarStatus();
  void GetUltimate();
  void UseUltimate();
  engine::Routine UltimateEffect();
  void SwitchOff();

  engine::Ref<engine::Sound> ultimateActivationSound;
  engine::Ref<engine::Sound> ultimateReadySound;
  engine::Ref<engine::SpriteRenderer> ultProgressBar;
  std::string firstNamePart;
  std::string secondNamePart;
  engine::Color textColor;
  /// The charge that fills the bar, unless the remote table has another.
  float cooldownTime = 60;
  float durationTime = 3;
  engine::Ref<engine::Object> ultimatePreReadyEffect;
  engine::Ref<engine::Object> ultimateReadyEffect;
  engine::Ref<engine::Object> ultimateApplyEffect;

  float cooldownTimeValue = 0;
  /// The charge gathered.
  float currentCooldownTime = 0;
  /// The fill from which the pre-ready effect shows.
  float showEffectByChargeRate = 0;
  bool hasShowUltimateHint = false;
  bool canApplyUltimate = false;
  bool isUltimate = false;
  engine::RoutineHandle ultimateEffect;
};

}  // namespace Scripts
