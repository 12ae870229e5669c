/*
 * Converts pictures between encoded files and plain RGBA bytes in memory. SDL reads them and cairo
 * writes PNG, and each has its own pixel layout, so Decode and EncodePng translate to and from the
 * one that Picture keeps.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Cairo delivers the file in pieces, and each is appended to the string behind `target`.
cairo_status_t AppendBytes(void* target, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// Widened before multiplying so that large sizes do not overflow int; the vector's zeros make the
// picture clear.
Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // SDL_TRUE has the loader close the stream, also when it fails.
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                       SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!converted) return std::nullopt;

  Picture picture(converted->w, converted->h);
  for (int y = 0; y < picture.height; ++y) {
    // Copied row by row, as SDL may pad rows so that the pitch exceeds four bytes a pixel.
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + std::ptrdiff_t{y} * converted->pitch;
    std::copy_n(row, picture.width * kChannels, picture.At(0, y));
  }
  return picture;
}

void Picture::Paste(const Picture& other, int x, int y) {
  // At would index into an empty vector here.
  if (other.pixels.empty()) return;
  for (int row = 0; row < other.height; ++row) std::copy_n(other.At(0, row), other.width * kChannels, At(x, y + row));
}

std::string Picture::EncodePng() const {
  std::vector<std::uint8_t> swapped = pixels;
  // Cairo's RGB24 has blue in the lowest byte of each pixel, so red and blue change places on a
  // little-endian machine. The copy must outlive the surface, which only borrows it.
  for (std::size_t i = 0; i < swapped.size(); i += kChannels) std::swap(swapped[i], swapped[i + 2]);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(swapped.data(), CAIRO_FORMAT_RGB24, width, height, width * kChannels);
  std::string bytes;
  cairo_surface_write_to_png_stream(surface, AppendBytes, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

void Picture::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  // Flushed so that a failed write shows in the stream's state before the check.
  file << EncodePng() << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace engine
