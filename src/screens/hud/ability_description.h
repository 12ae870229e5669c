#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Scripts {

/// The toast of the in-run display: a name and a line about it.
class AbilityDescription : public engine::Component {
 public:
  void ShowDescription(const std::string& abilityName, const std::string& abilityDescription);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> abilityNameText;
  engine::Ref<engine::Text> abilityDescriptionText;
};

}  // namespace Scripts
