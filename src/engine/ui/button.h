#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class Sound;

/// Makes its object something to click: it sinks under the pointer, springs back and sounds. The authored `onClick`
/// calls run before the listeners of `clicked`.
///
/// One that is not interactable is grey and swallows presses; one that is not enabled lets them through.
class Button : public PointerHandler {
 public:
  /// Hears the sound of every click. Playing it is for the game, which knows whether it is muted.
  static Hook<Sound&>& Sounded();

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Whether one of its authored calls is to an action of that name.
  bool Calls(std::string_view action) const;

  Hook<> clicked;

  void Describe(Fields& fields) override;
  void Restyle(Look& look) const override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnClick() override;

 private:
  void OnDisable() override { isHeld = false; }

  std::vector<Call> onClick;
  Ref<Sound> sound;
  bool interactable = true;
  bool greysOut = true;
  float pressedScale = 0.93f;

  bool isHeld = false;
  /// The real time of the last press or release.
  double changedAt = -1;
};

}  // namespace engine
