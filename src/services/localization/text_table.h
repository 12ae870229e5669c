#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brimsel {

/// The translations, read from comma-separated text: a header that names the languages, then a row for each key. A
/// cell in double quotes may hold commas, and two quotes stand for one; no cell spans lines.
struct TextTable {
  /// Texts by their keys.
  using Language = std::map<std::string, std::string, std::less<>>;

  /// Takes any text. Rows without a key are passed over, and a key that repeats keeps its first row.
  static TextTable Parse(std::string_view csv);

  /// In the header's order.
  std::vector<std::string> availableLanguageList;
  std::map<std::string, Language, std::less<>> translateTable;
};

}  // namespace Brimsel
