/*
 * Works through a fixed table of pairings, each a target to bind and a thing to draw into it, and
 * makes one draw for each through the same DrawKit that frames use. Step moves a cursor along the
 * table while its time lasts, and Run carries out one entry: first the target, then the draw. The
 * small targets are made once, in the constructor, and are used again from entry to entry. GL's
 * framebuffer binding is shared with the rest of the renderer, so the constructor and Step both
 * end by binding the window's.
 */
#include "engine/render/gl/driver_warmup.h"

#include <array>

#include "engine/render/gl/draw_kit.h"

namespace engine {
namespace {

constexpr glm::ivec2 kTargetSize(4);

enum class Into { Window, Plain, Fine, Samples };
enum class Drawing {
  Quads,
  QuadsOverDepth,
  Figures,
  FadingFigures,
  Scenery,
  CopyOfPlain,
  CopyOfBand,
  CopyOfFine,
  Resolve,
  Blit
};

struct Pairing {
  Into into;
  Drawing drawing;
  // Read by DrawQuad alone, as is `grey`; entries that draw figures, scenery or copies leave both
  // at their defaults.
  QuadState::Mode mode = QuadState::Mode::Over;
  float grey = 0;
};

using Mode = QuadState::Mode;

/// In the order in which they are first needed: the menus, the figures that some of them show, then a room, its
/// scenery baked band by band.
constexpr std::array kPairings{
    Pairing{Into::Window, Drawing::Quads, Mode::Over},
    Pairing{Into::Window, Drawing::Quads, Mode::Replace},
    Pairing{Into::Window, Drawing::Quads, Mode::Light},
    Pairing{Into::Window, Drawing::Quads, Mode::Over, 1},
    Pairing{Into::Window, Drawing::Quads, Mode::Replace, 1},
    Pairing{Into::Window, Drawing::Quads, Mode::Light, 1},
    Pairing{Into::Samples, Drawing::CopyOfPlain},
    Pairing{Into::Samples, Drawing::Figures},
    Pairing{Into::Samples, Drawing::FadingFigures},
    Pairing{Into::Plain, Drawing::Resolve},
    Pairing{Into::Plain, Drawing::Quads, Mode::Over},
    Pairing{Into::Plain, Drawing::Quads, Mode::Light},
    Pairing{Into::Fine, Drawing::Scenery},
    Pairing{Into::Plain, Drawing::CopyOfFine},
    Pairing{Into::Plain, Drawing::QuadsOverDepth, Mode::Over},
    Pairing{Into::Plain, Drawing::QuadsOverDepth, Mode::Light},
    Pairing{Into::Plain, Drawing::CopyOfBand},
    Pairing{Into::Window, Drawing::Blit},
    Pairing{Into::Plain, Drawing::Figures},
    Pairing{Into::Plain, Drawing::FadingFigures},
};

/// A triangle over the whole of a default view, which is its own outline.
Mesh Triangle() {
  Mesh mesh;
  // The long side runs through (1, 1), so the square from -1 to 1 lies wholly inside this one
  // triangle.
  for (const glm::vec3& corner : {glm::vec3(-1, -1, 0), glm::vec3(3, -1, 0), glm::vec3(-1, 3, 0)}) {
    mesh.vertices.push_back({.position = corner, .normal = {0, 0, -1}});
  }
  mesh.indices = {0, 1, 2};
  // Wound the other way from the body, because the outline pass culls front faces and the body's
  // pass back faces. With the same winding, one of the two passes would lose its triangle and draw
  // nothing.
  mesh.outlineIndices = {0, 2, 1};
  mesh.highest = {3, 3, 0};
  mesh.lowest = {-1, -1, 0};
  return mesh;
}

/// One quad over the bottom left pixel of the bound framebuffer, which adds nothing to it unless it replaces it.
void DrawQuad(DrawKit& kit, const Pairing& pairing, bool testDepth) {
  const TextureRegion& solid = kit.pictures.Solid();
  const QuadState state{.texture = solid.texture, .mode = pairing.mode, .grey = pairing.grey, .clip{0, 0, 1, 1}};
  const std::array<std::uint8_t, 4> nothing{0, 0, 0, 0};
  // This list is the kit's own, which DrawKit::Paint fills too, so it is emptied before and after
  // and no quad is left over for a later drawing.
  QuadList& list = kit.scratch;
  list.Clear();
  list.Add(state,
           {QuadVertex{{-1, -1, 0}, solid.bottomLeft, nothing}, QuadVertex{{1, -1, 0}, solid.bottomLeft, nothing},
            QuadVertex{{1, 1, 0}, solid.bottomLeft, nothing}, QuadVertex{{-1, 1, 0}, solid.bottomLeft, nothing}});
  kit.quads.Draw(list, testDepth);
  list.Clear();
}

}  // namespace

DriverWarmup::DriverWarmup()
    : triangle(Triangle()),
      plain(kTargetSize),
      band(kTargetSize),
      fine(kTargetSize, GL_DEPTH_COMPONENT24),
      samples(kTargetSize) {
  // Whatever the making of the targets left bound, drawing goes to the window from here on.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// `next` counts the entries that have been run, so it equals the table's size, 20, right after the
// last one.
bool DriverWarmup::IsDone() const { return next == kPairings.size(); }

// The clock is read between entries only, so a budget of zero still gets one entry done, and a
// slow entry can overrun its budget. Call it only while IsDone is false: past the end of the
// table, `at` in Run throws std::out_of_range.
void DriverWarmup::Step(DrawKit& kit, std::chrono::steady_clock::duration budget, const WorldPicture& picture) {
  const auto end = std::chrono::steady_clock::now() + budget;
  do {
    Run(kit, next++, picture);
  } while (!IsDone() && std::chrono::steady_clock::now() < end);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void DriverWarmup::Run(DrawKit& kit, std::size_t step, const WorldPicture& picture) {
  const Pairing& pairing = kPairings.at(step);
  switch (pairing.into) {
    case Into::Window:
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // The quad from -1 to 1 fills the viewport, which here is just the pixel that DrawQuad's
      // clip lets through.
      glViewport(0, 0, 1, 1);
      break;
    case Into::Plain: plain.Bind(); break;
    case Into::Fine: fine.Bind(); break;
    case Into::Samples: samples.Bind(); break;
  }
  const View view;
  const MeshInstance instance{.mesh = &triangle};
  // An alpha below 1 is what makes DrawFigures take its round with blending on.
  const MeshInstance fading{.mesh = &triangle, .tint{1, 1, 1, 0.5f}};
  switch (pairing.drawing) {
    case Drawing::Quads: return DrawQuad(kit, pairing, false);
    case Drawing::QuadsOverDepth: return DrawQuad(kit, pairing, true);
    case Drawing::Figures: return kit.meshes.DrawFigures({&instance, 1}, view);
    case Drawing::FadingFigures: return kit.meshes.DrawFigures({&fading, 1}, view);
    case Drawing::Scenery: return kit.meshes.DrawScenery({&instance, 1}, view, {});
    // A copy must not read the target it draws into. The table therefore pairs this one with the
    // samples, and the copies of the band and the fine target with the plain one.
    case Drawing::CopyOfPlain: return kit.copier.Copy(plain, {0, 0}, kTargetSize);
    case Drawing::CopyOfBand: return kit.copier.Copy(band, {0, 0}, kTargetSize);
    case Drawing::CopyOfFine: return kit.copier.Copy(fine, {0, 0}, kTargetSize);
    case Drawing::Resolve: return samples.ResolveInto(plain, {0, 0}, kTargetSize);
    case Drawing::Blit: {
      // The driver copies small rectangles in a way of their own, so this one is as large as the world's picture.
      const RenderTarget world(picture.world);
      // Takes the place of the window's binding made above, so that the clear reaches this
      // temporary target and gives it defined pixels before they are copied.
      world.Bind();
      Clear({});
      return world.CopyIntoWindow({0, 0}, picture.shown);
    }
  }
}

}  // namespace engine
