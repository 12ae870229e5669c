#pragma once

namespace engine {
class Fields;
}

namespace Scripts {

enum class AbilityType;

/// One ability that the run has taken, as it is saved.
struct AbilityInfo {
  AbilityType AbilityTypeInfo{};

  void Describe(engine::Fields& fields);
};

}  // namespace Scripts
