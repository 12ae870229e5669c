#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The contents of all files that hold progress, as one commit left them. It is written as one checksummed file.
struct Snapshot {
  /// Nothing when the text is not exactly what `ToText` wrote.
  static std::optional<Snapshot> Parse(std::string_view text);
  std::string ToText() const;

  /// A file without contents was removed.
  std::map<std::string, std::optional<std::string>, std::less<>> files;
};

}  // namespace engine
