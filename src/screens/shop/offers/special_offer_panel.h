#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

namespace Scripts {

class SpecialOffer;

/// The carousel of the packs that can be bought: one for each open location, until it has been. After a swipe it
/// settles on the nearest card.
class SpecialOfferPanel : public engine::Component {
 public:
  void UpdateData();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetScrolling(bool value);
  void StopIt();
  void StopStopRoutine() { StopRoutine("StopScrolling"); }
  engine::Routine StopScrolling();

  engine::Ref<engine::Template> specialOfferTemplate;
  engine::Ref<engine::Object> root;
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::ScrollView> scrollRect;

  std::vector<engine::Ref<SpecialOffer>> specialOffers;
  /// No card can be bought meanwhile.
  bool isScrolling = false;
};

}  // namespace Scripts
