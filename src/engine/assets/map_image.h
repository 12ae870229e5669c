#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"

namespace engine {

/// An image that is read pixel by pixel, from an XPM file with one character a pixel.
class MapImage : public Asset {
 public:
  int Width() const { return width; }
  int Height() const { return height; }
  /// Row 0 is the bottom one, which the file has last. The colour "None" is `kClear`.
  Color Pixel(int x, int y) const { return pixels.at(std::size_t(height - 1 - y) * width + x); }

  void ReadFile(std::string contents, std::string_view file) override;

 private:
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

}  // namespace engine
