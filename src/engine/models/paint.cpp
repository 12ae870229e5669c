/*
 * Reads a colour as unresolved nodes and turns it into numbers only against a palette, so one
 * paint can look different wherever it is used.
 */
#include "engine/models/paint.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace engine {
namespace {

Vec3 LookUp(const Node& name, const Palette& palette) {
  // The palette is asked first, so a name that also reads as RRGGBB takes the palette's colour.
  if (const auto entry = palette.find(name.Text()); entry != palette.end()) return entry->second;
  const std::optional<Color> color = Color::Parse(name.Text());
  if (!color) name.Fail("'" + name.Text() + "' is neither in the palette nor RRGGBB");
  return {color->r, color->g, color->b};
}

}  // namespace

void Paint::Read(const Node& node, const Reader&) {
  if (!node.IsList()) {
    base = node;
    return;
  }
  const std::vector<Node>& items = node.Items();
  if (items.size() != 3 && items.size() != 4) node.Fail("a mix is [a, b, share] or [a, b, least, greatest]");
  base = items[0];
  admixture = items[1];
  // With three items the last is also the third, so [a, b, 0.25] gives the range 0.25 to 0.25.
  share = {As<float>(items[2]), As<float>(items.back())};
}

Vec3 Paint::Resolve(const Palette& palette, RandomSource& chance) const {
  const Vec3 color = LookUp(base, palette);
  // A plain colour draws nothing from `chance`.
  return admixture.IsNull() ? color : glm::mix(color, LookUp(admixture, palette), chance.Range(share.x, share.y));
}

}  // namespace engine
