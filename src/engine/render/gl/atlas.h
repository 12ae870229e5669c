#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/gl/gl_name.h"
#include "engine/render/picture.h"

namespace engine {

/// Where a picture lies in a texture.
struct TextureRegion {
  GLuint texture = 0;
  glm::vec2 bottomLeft{0};
  glm::vec2 topRight{1};

  /// The texture coordinates of a point given from (0, 0), bottom left, to (1, 1).
  glm::vec2 At(glm::vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }
};

/// Packs small pictures into shared textures, shelf by shelf, so that they can be drawn in one call. A large picture
/// gets a texture to itself.
class Atlas {
 public:
  /// Room kept for a picture that is still to come.
  struct Place {
    TextureRegion region;
    /// Where the picture's top left pixel goes, with its border if it has one.
    glm::ivec2 at{0};
    bool isShared = false;
  };

  /// The picture's colours are premultiplied by its alpha.
  TextureRegion Add(const Picture& picture);
  /// Keeps room for a picture of that size, to be filled before anything is drawn with it.
  Place Reserve(glm::ivec2 size);
  /// `picture` has the size that the place was kept for.
  static void Fill(const Place& place, const Picture& picture);
  /// Whether a picture of that size gets a texture to itself.
  static bool IsLarge(glm::ivec2 size);
  /// Frees the texture of a large picture.
  void Remove(const TextureRegion& region, std::size_t pictureBytes);
  std::size_t Bytes() const { return bytes; }

 private:
  struct Shelf {
    GLuint texture;
    glm::ivec2 next;
    int height;
  };

  GLuint AddTexture(glm::ivec2 size);
  Shelf& ShelfFor(glm::ivec2 size);

  std::vector<GlTexture> textures;
  std::vector<Shelf> shelves;
  GLuint openPage = 0;
  int openPageUsed = 0;
  std::size_t bytes = 0;
};

}  // namespace engine
