/*
 * Turns comma-separated text into one map of texts per language. Each line is cut into cells
 * first; the header's cells then name the columns, and every column is filled by a pass over the
 * remaining rows.
 */
#include "services/localization/text_table.h"

#include <algorithm>

#include "engine/assets/split.h"

namespace Brimsel {
namespace {

/// Where the quote is that closes the cell which opens `line`.
std::size_t FindClosingQuote(std::string_view line) {
  // The search starts behind the opening quote and steps over doubled ones: in `"a""b",c` it
  // passes 2 and returns 5. Without a closing quote it returns `npos`, and `CellsOf` then reads
  // the cell as unquoted.
  std::size_t at = line.find('"', 1);
  while (at != line.npos && line.substr(at).starts_with("\"\"")) at = line.find('"', at + 2);
  return at;
}

std::vector<std::string> CellsOf(std::string_view line) {
  std::vector<std::string> cells;
  // Lines may end in "\r\n"; a '\r' left in place would become part of the last cell.
  line = line.substr(0, line.find('\r'));
  while (!line.empty()) {
    const std::size_t quote = line.starts_with('"') ? FindClosingQuote(line) : line.npos;
    const bool isQuoted = quote != line.npos;
    const std::size_t length = isQuoted ? quote + 1 : std::min(line.find(','), line.size());
    cells.push_back(engine::ReplaceAll(isQuoted ? line.substr(1, quote - 1) : line.substr(0, length), "\"\"", "\""));
    line.remove_prefix(length);
    // "a,,b" gives an empty middle cell, but "a," gives one cell only. `Parse` fills in such
    // missing cells as empty.
    if (line.starts_with(',')) line.remove_prefix(1);
  }
  return cells;
}

}  // namespace

TextTable TextTable::Parse(std::string_view csv) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : engine::Split(csv, '\n')) rows.push_back(CellsOf(line));

  TextTable table;
  const std::vector<std::string>& header = rows.front();
  // Column 0 holds the keys. An unnamed column is skipped, and of two with the same name the first
  // counts.
  for (std::size_t column = 1; column < header.size(); ++column) {
    if (header[column].empty() || table.translateTable.contains(header[column])) continue;
    table.availableLanguageList.push_back(header[column]);
    Language& language = table.translateTable[header[column]];
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
      if (row->empty() || row->front().empty()) continue;
      language.try_emplace(row->front(), column < row->size() ? (*row)[column] : "");
    }
  }
  return table;
}

}  // namespace Brimsel
