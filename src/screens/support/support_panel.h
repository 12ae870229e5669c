#pragma once

#include <string>
#include <string_view>

#include "core/ui/ui_panel.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace Scripts {

/// Lets the player write to support: the message goes to the mail program, with what support must know of the device.
class SupportPanel : public UIPanel {
 public:
  /// Percent-encodes for a mail link, in lower case.
  static std::string MyEscapeUrl(std::string_view url);

  void SetPanel(const std::any& subData) override;

  void Describe(engine::Fields& fields) override;

 private:
  /// Takes the message at once, so that nothing the player does during the country lookup can lose it.
  void Send();

  engine::Ref<engine::TextInput> text;
  /// What the empty field reads: the invitation, or why no message can go.
  engine::Ref<engine::Text> hint;
  /// The hint as authored and translated, taken at the first opening.
  std::string invitation;
};

}  // namespace Scripts
