#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/heroes/hero.h"

namespace Scripts {

/// What both hero screens say of a hero: name, level, ultimate, and attack and health with the bonuses, which count
/// only here.
class HeroSummary : public engine::Component {
 public:
  /// The level reads "2/5", against the account's level, after the prefix.
  void Show(const Hero& hero, const std::string& levelPrefix);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> damageText;
  engine::Ref<engine::Text> hpText;
  engine::Ref<engine::Image> ultimateIcon;
  engine::Ref<engine::Text> ultimateDescription;
};

}  // namespace Scripts
