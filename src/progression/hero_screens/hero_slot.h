#pragma once

#include "engine/ui/text.h"
#include "progression/heroes/hero.h"

namespace Scripts {

/// One hero's entry in the hero list.
class HeroSlot : public engine::Component {
 public:
  void SetData(const Hero& value);
  /// Lights up if that is its own hero.
  void Highlight(const Hero& displayed) { highlightPanel->SetActive(displayed.HeroIndex == hero.HeroIndex); }
  void OnSlotClick();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> heroNameText;
  engine::Ref<engine::Object> highlightPanel;

  Hero hero;
};

}  // namespace Scripts
