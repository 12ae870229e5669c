#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Model;

/// Fastens its object to a named part of the nearest `Model` above it, as a weapon to a hand. The object stands where
/// the part rests, so that the game is the same drawn or not; a `Model` on it is drawn where the part has moved to.
class Socket : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;

  /// Null until the socket has been enabled.
  const Model* Carrier() const;
  /// From the part's space into the world as it is drawn; none until the socket has been enabled.
  std::optional<Mat4> DrawMatrix() const;

 private:
  std::string part;

  Ref<Model> carrier;
};

}  // namespace engine
