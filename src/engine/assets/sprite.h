#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/math/vectors.h"

namespace engine {

/// An SVG picture. Loading reads only its size; the renderer rasterises it when it is first drawn.
class Sprite : public Asset {
 public:
  /// The root element's width and height, in canvas units.
  Vec2 Size() const { return size; }
  /// The left, top, right and bottom borders that keep their size when it is stretched: the root's `data-slice`.
  Vec4 Slice() const { return slice; }
  bool IsSliced() const { return slice != Vec4{}; }
  const std::string& Svg() const { return svg; }

  void ReadFile(std::string contents, std::string_view file) override;

 private:
  std::string svg;
  Vec2 size;
  Vec4 slice;
};

}  // namespace engine
