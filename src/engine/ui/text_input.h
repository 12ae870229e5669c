#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Text;

/// A field to type UTF-8 text into. It takes the keyboard when it is clicked, and gives it up on Enter, on Escape and
/// on a press elsewhere.
class TextInput : public PointerHandler {
 public:
  enum class Content { Line, Lines, Integer, Decimal };

  /// The field that has the keyboard, if any.
  static TextInput* Focused();

  const std::string& GetText() const { return text; }
  /// Tells no listener.
  void SetText(std::string value);

  /// After each change that the player made.
  Hook<const std::string&> changed;
  Hook<const std::string&> editEnded;

  void Type(std::string_view typed);
  void Press(Key key);
  void EndEdit();

  void Describe(Fields& fields) override;
  void OnClick() override;

 private:
  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { EndEdit(); }

  bool Accepts(std::string_view character) const;
  void Show();

  std::string text;
  Ref<Text> label;
  /// Shown while the field is empty.
  Ref<Object> placeholder;
  Content content = Content::Line;
  /// In characters.
  int maxLength = 200;
  std::vector<Call> onEndEdit;

  /// In bytes.
  std::size_t caret = 0;
};

}  // namespace engine
