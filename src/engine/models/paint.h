#pragma once

#include <map>
#include <string>

#include "engine/assets/node.h"
#include "engine/math/vectors.h"

namespace engine {

class RandomSource;
struct Reader;

/// sRGB colours by name.
using Palette = std::map<std::string, Vec3, std::less<>>;

/// A colour as a model file gives it: a palette name, RRGGBB, the mix `[a, b, share of b]`, or a mix drawn anew for
/// each copy, `[a, b, least share, greatest share]`.
class Paint {
 public:
  void Read(const Node& node, const Reader& reader);

  /// Throws a `ContentError` for a name that is not in the palette.
  Vec3 Resolve(const Palette& palette, RandomSource& chance) const;

 private:
  Node base;
  Node admixture;
  Vec2 share{0};
};

}  // namespace engine
