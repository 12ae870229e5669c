/*
 * Reads the translation table and the language settings at start-up, and answers lookups for the
 * one current language. Initialization parses the table before it picks a language, because the
 * pick is checked against the parsed columns. Text and font lookups then go through
 * `currentLanguage`.
 */
#include "services/localization/localization_helper.h"

#include "device/device_info.h"
#include "engine/assets/assets.h"
#include "engine/storage/preferences.h"
#include "framework/global_context.h"
#include "services/localization/localization_settings.h"

namespace Brimsel {
namespace {

constexpr std::string_view kLanguageKey = "LocalizationHelper.CurrentLanguage";

}  // namespace

std::string LocalizationHelper::GetText(std::string_view stringKey) const {
  const auto text = GetLanguageTable().find(stringKey);
  return text == GetLanguageTable().end() ? "" : text->second;
}

// `at` needs a column for the current language. `SetCurrentLanguage` sees to that as long as the
// table has an "English" column.
const TextTable::Language& LocalizationHelper::GetLanguageTable() const {
  return table.translateTable.at(currentLanguage);
}

// Settings without a font count like missing ones. The fallback uses `at`, so once it is reached
// there must be settings for "English", though their font may be null.
engine::Font* LocalizationHelper::GetLanguageDefaultFontAsset() const {
  const auto own = localizationSettingsTable.find(currentLanguage);
  if (own != localizationSettingsTable.end() && own->second->languageFont) return own->second->languageFont.Get();
  return localizationSettingsTable.at(defaultLanguage)->languageFont.Get();
}

void LocalizationHelper::SetCurrentLanguage(const std::string& language) {
  currentLanguage = table.translateTable.contains(language) ? language : defaultLanguage;
}

void LocalizationHelper::Save() const { engine::Preferences::SetString(kLanguageKey, currentLanguage); }

std::string LocalizationHelper::Load() const {
  return engine::Preferences::GetString(kLanguageKey, device::DeviceInfo::CurrentLocale().languageName);
}

void LocalizationHelper::Initialize() {
  table = TextTable::Parse(GlobalContext::Environment().LocalizationCsvFile().Text());
  SetCurrentLanguage(ChooseLanguage());
  for (const auto& settings : engine::Assets::LoadAll<LocalizationSettings>("Localization")) {
    localizationSettingsTable[settings->language] = settings;
  }
}

std::string LocalizationHelper::ChooseLanguage() const {
  const auto& [name, code] = device::DeviceInfo::CurrentLocale();
  // Phones take "fil" for Finnish, whose code is "fi".
  if (name == "Finnish") return code == "fil" ? "Filipino" : name;
  // `Load` falls back to this same name when nothing is saved. Below, an unnamed locale goes by
  // its code: "hi" gives Hindi, an unlisted code English.
  if (!name.empty()) return Load();
  if (code == "ms") return "Malay";
  if (code == "tl" || code == "fil") return "Filipino";
  return code == "hi" ? "Hindi" : defaultLanguage;
}

}  // namespace Brimsel
