#pragma once

#include "engine/ui/widget.h"

namespace Scripts {

/// Keeps a tutorial's marker on the button that it is about, wherever that moves, and hides the marker while the
/// button cannot be reached. Its arrow and words stand where they hide no text. It never stands in the player's way.
class TutorialPointer : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override { marker->Owner().SetActive(false); }
  void OnFrame() override;

  /// The button, or the bag.
  engine::Ref<engine::Object> target;
  /// The target is the bag, of which the first item that can be upgraded is meant.
  bool seeksUpgradableItem = false;
  /// Takes the button's place and size.
  engine::Ref<engine::Widget> marker;
  /// Below the marker; it turns to point at the button.
  engine::Ref<engine::Widget> arrow;
  /// The words, below the marker, which are kept on the screen.
  engine::Ref<engine::Widget> speech;

  /// The button's rectangle on the screen when the arrow and the words were last placed.
  engine::Rect laidOutFor;
  float sinceLayout = 0;
};

}  // namespace Scripts
