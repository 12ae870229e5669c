#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Palvanteer {

/// A named value with an authored default, which a service may set once.
class RemoteVariable : public engine::Asset {
 public:
  const std::string& VariableName() const { return variableName; }
  const std::string& VariableValue() const { return variableValue ? *variableValue : defaultValue; }

  /// Only the first call counts.
  void Initialize(std::string value) {
    if (!variableValue) variableValue = std::move(value);
  }

  /// `T`'s own default when the text is no `T`.
  template <class T>
  T GetValue() const {
    try {
      return engine::As<T>(engine::Node(engine::Node::Kind::Plain, VariableValue()));
    } catch (const engine::ContentError&) {
      return T{};
    }
  }

  void Describe(engine::Fields& fields) override {
    fields.Required("variableName", variableName);
    fields("defaultValue", defaultValue);
  }

 private:
  std::string variableName;
  std::string defaultValue;
  std::optional<std::string> variableValue;
};

}  // namespace Palvanteer
