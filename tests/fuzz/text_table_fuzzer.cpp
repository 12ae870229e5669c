/*
 * Parses the input as a text table; languages and translations must agree in number, and no listed
 * language may have an empty key.
 */
#include "fuzz/fuzz.h"
#include "services/localization/text_table.h"

void Fuzz(const std::string& input) {
  const Brimsel::TextTable table = Brimsel::TextTable::Parse(input);
  Check(table.availableLanguageList.size() == table.translateTable.size());
  for (const std::string& language : table.availableLanguageList)
    Check(!table.translateTable.at(language).contains(""));
}
