#pragma once

#include "device/screens/debug_entry.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
class TextInput;
}  // namespace engine

namespace device {

/// Shows one entry of the debug console, with the controls that its kind needs.
class DebugConsoleRow : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Bind(DebugEntry shownEntry);

 private:
  void OnEnable() override { Refresh(); }

  void Run() { entry.run(); }
  /// Takes the typed number plus `change`; text that is no number changes nothing.
  void Adjust(int change);
  void Refresh();

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Object> runButton;
  engine::Ref<engine::Text> readOut;
  /// Holds the field and its two buttons.
  engine::Ref<engine::Object> stepper;
  engine::Ref<engine::TextInput> field;

  DebugEntry entry;
};

}  // namespace device
