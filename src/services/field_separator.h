#pragma once

#include <string>
#include <string_view>

#include "engine/assets/split.h"

namespace Brimsel {

/// What stands between the fields of the publisher's line formats.
inline constexpr std::string_view kFieldSeparator = ";;;";

/// The value without whatever could end its field or its line early.
inline std::string AsFieldValue(std::string_view value) {
  const std::string text = engine::ReplaceAll(engine::ReplaceAll(value, "\n", ""), kFieldSeparator, "");
  return text.substr(0, text.find_last_not_of(';') + 1);
}

}  // namespace Brimsel
