#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Palvanteer {

/// The managers that start ahead of their turn, by class name with or without its namespace.
struct TemplateSettings : engine::Asset {
  static constexpr std::string_view kManagersBehavioursParentName = "Systems Managers Behaviours";

  void Describe(engine::Fields& fields) override { fields("systemManagersTypeNames", systemManagersTypeNames); }

  std::vector<std::string> systemManagersTypeNames;
};

}  // namespace Palvanteer
