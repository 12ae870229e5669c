/*
 * Turns a POSIX locale name into a language code and an English name, by cutting the string and
 * looking it up in a fixed table.
 */
#include <algorithm>
#include <utility>

#include "device/device_info.h"

namespace device {
namespace {

// Order matters: the last matching row wins, so a row with a country must come after the row of
// its bare language.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},
    {"ar", "Arabic"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"de", "German"},
    {"el", "Greek"},
    {"en", "English"},
    {"es", "Spanish"},
    {"et", "Estonian"},
    {"eu", "Basque"},
    {"fi", "Finnish"},
    {"fo", "Faroese"},
    {"fr", "French"},
    {"he", "Hebrew"},
    {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},
    {"id", "Indonesian"},
    {"is", "Icelandic"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lt", "Lithuanian"},
    {"lv", "Latvian"},
    {"nb", "Norwegian"},
    {"nl", "Dutch"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"sr", "SerboCroatian"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"zh", "Chinese"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_TW", "ChineseTraditional"},
    {"C", "English"},
    {"POSIX", "English"},
};

}  // namespace

Locale Locale::FromName(const std::string& name) {
  // The encoding or modifier is cut off first, then the country: "fr_CA.UTF-8" becomes "fr_CA",
  // then "fr".
  const std::string withCountry = name.substr(0, name.find_first_of(".@"));
  Locale locale{.language = withCountry.substr(0, withCountry.find('_'))};
  // The loop runs on past a match. "zh_TW" first takes "Chinese" from "zh", then
  // "ChineseTraditional" from its own row, while "pt_BR" has no row and stays "Portuguese".
  for (const auto& [code, languageName] : kLanguageNames) {
    if (code == withCountry || code == locale.language) locale.languageName = languageName;
  }
  return locale;
}

}  // namespace device
