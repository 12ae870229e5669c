#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// The layers that objects can be on and which of them touch, as the asset "Layers" gives them. Without that asset
/// there is one layer, "Default", which touches itself.
class Layers : public Asset {
 public:
  static constexpr int kMost = 32;

  static Layers& Current();
  /// Throws for a name that is no layer.
  static int Index(std::string_view name);
  /// As `Index`, with the error at the node's line.
  static int Index(const Node& name);

  /// For each layer, the bits of those that it touches at launch.
  const std::vector<std::uint32_t>& Contacts() const { return contacts; }

  void Read(const Node& node) override;

 private:
  int Find(std::string_view name) const;

  std::vector<std::string> names{"Default"};
  std::vector<std::uint32_t> contacts{1};
};

/// A set of layers, authored as a list of names.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(int layer) const { return (bits >> layer & 1) != 0; }

  void Read(const Node& node, const Reader& reader);
};

}  // namespace engine
