#pragma once

#include <map>
#include <string>

#include "engine/scene/ref.h"
#include "framework/singleton.h"
#include "services/localization/text_table.h"

namespace engine {
class Font;
}

namespace Brimsel {

struct LocalizationSettings;

/// The player's language, chosen once from the device's, with its texts and its font.
class LocalizationHelper : public Singleton<LocalizationHelper> {
 public:
  static constexpr char defaultLanguage[] = "English";

  /// Empty for an unknown key.
  std::string GetText(std::string_view stringKey) const;
  const TextTable::Language& GetLanguageTable() const;
  /// Null when neither the language nor the default one has a font.
  engine::Font* GetLanguageDefaultFontAsset() const;
  /// Whether the language is written from right to left.
  bool IsReversingWord() const { return currentLanguage == "Arabic"; }

  const std::string& GetCurrentLanguage() const { return currentLanguage; }
  /// A language that the table lacks counts as the default one.
  void SetCurrentLanguage(const std::string& language);
  void Save() const;
  /// The saved choice, or else the device's language.
  std::string Load() const;

 private:
  void Initialize() override;
  std::string ChooseLanguage() const;

  TextTable table;
  std::map<std::string, engine::Ref<LocalizationSettings>> localizationSettingsTable;
  std::string currentLanguage;
};

}  // namespace Brimsel
