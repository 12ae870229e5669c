/*
 * Translates a label when it is created: the keys are looked up in the current language's table,
 * the results are joined, and the font is set before the text. For a right-to-left language each
 * translation is first rearranged for a renderer that draws from left to right. Labels that keep
 * their shadow share underlays through a dictionary in the engine's state, so the first label of a
 * font and id decides for the later ones.
 */
#include "services/localization/localization_update_text.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/assets/split.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"
#include "services/localization/localization_helper.h"

namespace Brimsel {
namespace {

struct FontMaterialsState {
  std::map<std::string, engine::TextUnderlay> fontMaterialDictionary;
};

// Works by whole characters, so that one of several bytes keeps its byte order. What
// `TakeCharacter` removed is found from the change in size, and goes to the front of the result.
std::string Reversed(std::string_view text) {
  std::string reversed;
  while (!text.empty()) {
    const std::string_view before = text;
    engine::TakeCharacter(text);
    reversed.insert(0, before.substr(0, before.size() - text.size()));
  }
  return reversed;
}

bool HasBoth(const std::string& text, char opening, char closing) {
  return text.find(opening) != text.npos && text.find(closing) != text.npos;
}

/// Right-to-left text for a renderer that goes from left to right: all is reversed but placeholders and tags.
std::string ForLeftToRight(const std::string& translation) {
  std::string text = Reversed(translation);
  if (HasBoth(text, '{', '}')) {
    // Reversal turns "{0}" into "}0{"; swapping the braces makes it "{0}" again.
    for (char& c : text) c = c == '{' ? '}' : c == '}' ? '{' : c;
  }
  if (!HasBoth(text, '<', '>')) return text;

  // After reversal a tag's '>' stands before its '<', so each piece after the first starts with a
  // reversed tag name. "ab<br>cd" has become "dc>rb<ba": the pieces are "dc" and "rb<ba", the
  // second gives "<br>ba", and the result is "dc<br>ba".
  const std::vector<std::string> pieces = engine::Split(text, '>');
  std::string result = pieces.front();
  for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
    const std::vector<std::string> parts = engine::Split(*piece, '<');
    if (parts.size() == 2) result += "<" + Reversed(parts[0]) + ">" + parts[1];
  }
  return result;
}

}  // namespace

void LocalizationUpdateText::CustomizeFront::Describe(engine::Fields& fields) {
  fields.Required("language", language);
  fields.Required("font", font);
}

std::vector<std::string> LocalizationUpdateText::Keys() const {
  const auto* text = Owner().Get<engine::Text>();
  if (!stringKey.empty() || !text) return stringKey;
  // The table writes a line break as a backslash and an n, so the authored text must be escaped
  // the same way to match its row.
  return {engine::ReplaceAll(text->GetText(), "\n", "\\n")};
}

void LocalizationUpdateText::Describe(engine::Fields& fields) {
  fields("IsRemainShadeSetting", IsRemainShadeSetting);
  fields("stringKey", stringKey);
  fields("languageFont", languageFont);
  fields("fontMatID", fontMatID);
}

void LocalizationUpdateText::OnCreate() {
  auto* text = Owner().Get<engine::Text>();
  if (!text) return;
  const LocalizationHelper& localization = LocalizationHelper::Instance();
  const TextTable::Language& table = localization.GetLanguageTable();

  std::string result;
  for (const std::string& key : Keys()) {
    if (const auto row = table.find(key); row == table.end()) {
      // A missing row shows the authored text with its real line breaks, not the escaped key; a
      // key from `stringKey` is shown itself.
      result += stringKey.empty() ? text->GetText() : key;
    } else {
      // Breaks are restored before any reversal, which would turn the two characters round and
      // hide them from the replacement.
      const std::string translation = stringKey.empty() ? engine::ReplaceAll(row->second, "\\n", "\n") : row->second;
      result += localization.IsReversingWord() ? ForLeftToRight(translation) : translation;
    }
  }
  ApplyFont(*text);
  // With an empty result the label keeps its authored text, and `defaultString` stays as it was.
  if (!result.empty()) text->SetText(defaultString = result);
}

void LocalizationUpdateText::ApplyFont(engine::Text& text) const {
  const LocalizationHelper& localization = LocalizationHelper::Instance();
  engine::Font* font = localization.GetLanguageDefaultFontAsset();
  if (!font) return;
  const auto own = std::ranges::find(languageFont, localization.GetCurrentLanguage(), &CustomizeFront::language);
  if (own != languageFont.end()) font = own->font.Get();
  text.SetFont(font);
  if (IsRemainShadeSetting) ResetFontMatUnderlaySetting(text, *font);
}

void LocalizationUpdateText::ResetFontMatUnderlaySetting(engine::Text& text, engine::Font& font) const {
  const std::string key = std::string(font.FileName()) + std::to_string(fontMatID);
  auto& materials = engine::State<FontMaterialsState>().fontMaterialDictionary;
  // `try_emplace` stores this label's underlay only when the key is new, and otherwise yields the
  // stored one. A font file "Title" with id 2 has the key "Title2".
  text.SetUnderlay(materials.try_emplace(key, text.Underlay()).first->second);
}

}  // namespace Brimsel
