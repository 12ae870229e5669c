/*
 * Finds room for pictures in GL textures and uploads them. `Add` is `Reserve` followed by `Fill`;
 * the two can also be called apart, so that the texture coordinates are known before the pixels.
 * Small pictures stand side by side on shelves of shared pages, and their room is not handed out
 * again.
 */
#include "engine/render/gl/atlas.h"

#include <algorithm>

#include "engine/render/gl/render_target.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestShared = 192;
constexpr int kShelfStep = 16;

/// Repeats the outermost pixels once all round, so that filtering never reaches a neighbour.
Picture WithBorder(const Picture& picture) {
  Picture result(picture.width + 2, picture.height + 2);
  for (int y = 0; y < result.height; ++y) {
    const int row = std::clamp(y - 1, 0, picture.height - 1);
    std::copy_n(picture.At(0, row), Picture::kChannels, result.At(0, y));
    std::copy_n(picture.At(0, row), picture.width * Picture::kChannels, result.At(1, y));
    std::copy_n(picture.At(picture.width - 1, row), Picture::kChannels, result.At(result.width - 1, y));
  }
  return result;
}

void UploadPicture(GLuint texture, glm::ivec2 at, const Picture& picture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.pixels.data());
}

}  // namespace

TextureRegion Atlas::Add(const Picture& picture) {
  const Place place = Reserve({picture.width, picture.height});
  Fill(place, picture);
  return place.region;
}

// A 30x20 picture takes 32x22 with its border. At the start of a page its own pixels begin at (1,
// 1), so its bottom left is (1, 21) / 1024 and its top right (31, 1) / 1024. Rows are uploaded
// from the top down, hence the larger y at the bottom.
Atlas::Place Atlas::Reserve(glm::ivec2 size) {
  if (IsLarge(size)) return {{AddTexture(size), {0, 1}, {1, 0}}};
  Shelf& shelf = ShelfFor(size + 2);
  const glm::ivec2 at = shelf.next;
  shelf.next.x += size.x + 2;
  const glm::vec2 corner = at + 1;
  const float page = kPageSize;
  return {{shelf.texture, (corner + glm::vec2(0, size.y)) / page, (corner + glm::vec2(size.x, 0)) / page}, at, true};
}

void Atlas::Fill(const Place& place, const Picture& picture) {
  if (!place.isShared) return UploadPicture(place.region.texture, place.at, picture);
  UploadPicture(place.region.texture, place.at, WithBorder(picture));
}

bool Atlas::IsLarge(glm::ivec2 size) { return std::max(size.x, size.y) > kLargestShared; }

// Only for a picture with its own texture: a shared region would take its whole page along.
// `pictureBytes` must equal what `AddTexture` counted, or the total drifts.
void Atlas::Remove(const TextureRegion& region, std::size_t pictureBytes) {
  std::erase_if(textures, [&](const GlTexture& texture) { return *texture == region.texture; });
  bytes -= pictureBytes;
}

GLuint Atlas::AddTexture(glm::ivec2 size) {
  // A shared page counts in full as soon as it is made, however little it holds.
  bytes += static_cast<std::size_t>(size.x) * size.y * Picture::kChannels;
  return *textures.emplace_back(MakeTexture(size));
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
  // Rounded up to a step, so that pictures of similar heights share a shelf: 22 becomes 32.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    // A shelf may be up to half as high again as needed, so 32 accepts shelves up to 48. This
    // limits the room wasted above low pictures.
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= kPageSize) return shelf;
  }
  // GL never gives a texture the name 0, so it stands for no page yet. Shelves on earlier pages
  // keep taking pictures.
  if (openPage == 0 || openPageUsed + height > kPageSize) {
    openPage = AddTexture({kPageSize, kPageSize});
    openPageUsed = 0;
  }
  shelves.push_back({openPage, {0, openPageUsed}, height});
  openPageUsed += height;
  // The reference holds only until the next shelf is added.
  return shelves.back();
}

}  // namespace engine
