#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder at `installedPath`, seen from the running program's own folder; `fallback` when there is none.
std::string FindContentFolder(std::string_view installedPath, std::string fallback);

}  // namespace engine
