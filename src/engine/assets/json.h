#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/node.h"

namespace engine {

/// JSON as `Node`s. Texts are `Quoted`; numbers, `true` and `false` are `Plain` and keep their spelling.
class Json {
 public:
  /// Throws a `ContentError` for what is not JSON, or is nested, spread or makes beyond all reason (`ReadBudget`). The
  /// error does not quote the text.
  static Node Parse(std::string_view text);
  static std::optional<Node> TryParse(std::string_view text);

  /// Compact and in order, with everything outside printable ASCII escaped. Throws a `ContentError` for a number that
  /// is not finite.
  static std::string Write(const Node& value);
  /// An object whose members are texts, or null where a text is absent.
  static std::string WriteObject(const std::vector<std::pair<std::string, std::optional<std::string>>>& members);
};

}  // namespace engine
