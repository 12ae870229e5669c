#pragma once

#include "core/ui/panels_type.h"
#include "engine/scene/component.h"
#include "hero/choices/select_ability_panel_type.h"

namespace Scripts {

struct DropExperience;

/// A room's figure: the angel, the devil, the trader or the wheel's keeper. It makes its offer once, when the hero
/// walks into it, and is gone when the offer closes.
class NpcBehaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// From now on, experience won on the wheel falls as orbs where it stands.
  void RegisterDropExperienceEvent();
  void Disable() { Owner().SetActive(false); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDisable() override;
  void Drop(const DropExperience& data);

  PanelsType panelType{};
  SelectAbilityPanelType openPanelType{};
  bool isTriggered = false;
};

}  // namespace Scripts
