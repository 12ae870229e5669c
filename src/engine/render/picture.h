#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: red, green, blue and alpha bytes, the top row first.
struct Picture {
  static constexpr int kChannels = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Picture() = default;
  /// A clear picture of that size.
  Picture(int width, int height);

  /// Reads the bytes of a PNG or JPEG file; none when they are neither.
  static std::optional<Picture> Decode(std::string_view bytes);

  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }

  /// Copies `other` in with its top left corner at (x, y). It must fit.
  void Paste(const Picture& other, int x, int y);
  /// The bytes of a PNG file without an alpha channel.
  std::string EncodePng() const;
  /// Throws when the file cannot be written.
  void SavePng(const std::string& path) const;
};

}  // namespace engine
