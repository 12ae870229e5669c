#include "engine/ui/text_input.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/font.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

struct KeyboardFocus {
  Ref<TextInput> field;
};

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

/// The start of the character before (`step` -1) or after (+1) the one at `position`.
std::size_t Neighbour(const std::string& text, std::size_t position, int step) {
  if (position == (step < 0 ? 0 : text.size())) return position;
  do {
    position += step;
  } while (position > 0 && position < text.size() && !StartsCharacter(text[position]));
  return position;
}

}  // namespace

TextInput* TextInput::Focused() { return State<KeyboardFocus>().field.Get(); }

void TextInput::SetText(std::string value) {
  text = std::move(value);
  caret = text.size();
  Show();
}

void TextInput::Type(std::string_view typed) {
  const std::size_t sizeBefore = text.size();
  while (!typed.empty() && std::ranges::count_if(text, StartsCharacter) < maxLength) {
    std::string_view character = typed;
    TakeCharacter(typed);
    character.remove_suffix(typed.size());
    if (!Accepts(character)) continue;
    text.insert(caret, character);
    caret += character.size();
  }
  Show();
  if (text.size() != sizeBefore) changed(text);
}

void TextInput::Press(Key key) {
  if (key == Key::Enter && content == Content::Lines) return Type("\n");
  if (key == Key::Enter || key == Key::Escape) return EndEdit();

  const std::size_t sizeBefore = text.size();
  const std::size_t previous = Neighbour(text, caret, -1);
  const std::size_t next = Neighbour(text, caret, 1);
  if (key == Key::Backspace) text.erase(previous, caret - previous);
  if (key == Key::Delete) text.erase(caret, next - caret);
  if (key == Key::Left || key == Key::Backspace) caret = previous;
  if (key == Key::Right) caret = next;
  if (key == Key::Home) caret = 0;
  if (key == Key::End) caret = text.size();
  Show();
  if (text.size() != sizeBefore) changed(text);
}

void TextInput::EndEdit() {
  if (Focused() != this) return;
  State<KeyboardFocus>().field = nullptr;
  Show();
  for (const Call& call : onEndEdit) call();
  editEnded(text);
}

void TextInput::Describe(Fields& fields) {
  fields("text", text);
  fields.Required("label", label);
  fields("placeholder", placeholder);
  fields("content", content);
  fields("maxLength", maxLength);
  fields("onEndEdit", onEndEdit);
}

void TextInput::OnClick() {
  State<KeyboardFocus>().field = this;
  caret = text.size();
  Show();
}

void TextInput::OnFrame() {
  if (Focused() == this) Show();
}

bool TextInput::Accepts(std::string_view character) const {
  const char first = character.front();
  if (content == Content::Line || content == Content::Lines) {
    return first == '\n' ? content == Content::Lines : static_cast<unsigned char>(first) >= ' ';
  }
  if (first == '-') return caret == 0 && !text.starts_with('-');
  if (first == '.') return content == Content::Decimal && text.find('.') == text.npos;
  return first >= '0' && first <= '9';
}

void TextInput::Show() {
  const bool isFocused = Focused() == this;
  const bool showsCaret = std::fmod(Time::RealSinceStart(), kBlinkSeconds) < kBlinkSeconds / 2;
  label->SetReadsTags(false);
  label->SetText(isFocused ? std::string(text).insert(caret, showsCaret ? "|" : " ") : text);
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
}

}  // namespace engine
