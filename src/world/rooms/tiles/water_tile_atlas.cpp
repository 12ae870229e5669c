/*
 * Turns a set of wet neighbours into a mask of banks and looks that mask up in a table of 43 named
 * pictures. The index found serves three arrays alike: the table, the sprites that content may
 * name, and the sprites made while reading. Reading fills each empty slot by inserting CSS into
 * the sheet's SVG that shows the wanted banks. Name and sprite lookups share one index function,
 * so they agree on which arrangements have no picture.
 */
#include "world/rooms/tiles/water_tile_atlas.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Scripts {
namespace {

// The banks of a cell: a wall on each side without water, and a corner where only the diagonal is dry.
constexpr unsigned kTop = 1, kDown = 2, kLeft = 4, kRight = 8;
constexpr unsigned kTopLeft = 16, kTopRight = 32, kDownLeft = 64, kDownRight = 128;

struct Look {
  std::string_view name;
  unsigned banks;
};

// An entry's place is its index in the sprite arrays, and its name is also the field name in the
// content, so renaming one changes what asset files must say.
constexpr std::array<Look, WaterTileAtlas::kSpriteCount> kLooks{{
    {"middle", 0},
    {"topLeftCorner", kTopLeft},
    {"topRightCorner", kTopRight},
    {"leftDownCorner", kDownLeft},
    {"downRightCorner", kDownRight},
    {"topLeftRightCorner", kTopLeft | kTopRight},
    {"topLeftDownCorner", kTopLeft | kDownLeft},
    {"topLeftCornerDownRightCorner", kTopLeft | kDownRight},
    {"topRightCornerLeftDownCorner", kTopRight | kDownLeft},
    {"topDownRightCorner", kTopRight | kDownRight},
    {"leftDownRightCorner", kDownLeft | kDownRight},
    {"topLeftDownRightCorner", kTopLeft | kTopRight | kDownLeft | kDownRight},
    {"topWall", kTop},
    {"topWallLeftDownCorner", kTop | kDownLeft},
    {"topWallDownRightCorner", kTop | kDownRight},
    {"topWallLeftDownRightCorner", kTop | kDownLeft | kDownRight},
    {"downWall", kDown},
    {"downWallTopLeftCorner", kDown | kTopLeft},
    {"downWallTopRightCorner", kDown | kTopRight},
    {"downWallTopLeftRightCorner", kDown | kTopLeft | kTopRight},
    {"leftWall", kLeft},
    {"leftWallTopRightCorner", kLeft | kTopRight},
    {"leftWallDownRightCorner", kLeft | kDownRight},
    {"leftWallTopDownRightCorner", kLeft | kTopRight | kDownRight},
    {"rightWall", kRight},
    {"rightWallTopLeftCorner", kRight | kTopLeft},
    {"rightWallLeftDownCorner", kRight | kDownLeft},
    {"rightWallTopLeftDownCorner", kRight | kTopLeft | kDownLeft},
    {"topDownWall", kTop | kDown},
    {"topLeftWall", kTop | kLeft},
    {"topLeftWallDownRightCorner", kTop | kLeft | kDownRight},
    {"topRightWall", kTop | kRight},
    {"topRightWallLeftDownCorner", kTop | kRight | kDownLeft},
    {"leftDownWall", kDown | kLeft},
    {"leftDownWallTopRightCorner", kDown | kLeft | kTopRight},
    {"downRightWall", kDown | kRight},
    {"downRightWallTopLeftCorner", kDown | kRight | kTopLeft},
    {"leftRightWall", kLeft | kRight},
    {"topLeftDownWall", kTop | kDown | kLeft},
    {"topDownRightWall", kTop | kDown | kRight},
    {"topLeftRightWall", kTop | kLeft | kRight},
    {"leftDownRightWall", kDown | kLeft | kRight},
    {"single", kTop | kDown | kLeft | kRight},
}};

// A corner counts only if neither wall beside it is drawn, which cuts 256 possible inputs to 47
// masks. With water everywhere but Right, TopRight and TopLeft, the wall is 8, TopRight is dropped
// beside it and TopLeft adds 16: 24, rightWallTopLeftCorner.
unsigned BanksAround(Sides water) {
  using enum WaterSideType;
  const auto dry = [&](WaterSideType side, unsigned bank) { return water.Has(side) ? 0 : bank; };
  const unsigned walls = dry(Top, kTop) | dry(Down, kDown) | dry(Left, kLeft) | dry(Right, kRight);
  const auto corner = [&](WaterSideType side, unsigned bank, unsigned beside) {
    return walls & beside ? 0 : dry(side, bank);
  };
  return walls | corner(TopLeft, kTopLeft, kTop | kLeft) | corner(TopRight, kTopRight, kTop | kRight) |
         corner(DownLeft, kDownLeft, kDown | kLeft) | corner(DownRight, kDownRight, kDown | kRight);
}

std::string StyleShowing(unsigned banks) {
  // The order must follow the bank bits: kTopLeft is 16, bit 4, and entry 4 is topLeft. Banks 24
  // thus shows right and topLeft.
  constexpr std::array kClassOfBit{"top", "down", "left", "right", "topLeft", "topRight", "downLeft", "downRight"};
  std::string style;
  for (std::size_t bit = 0; bit < kClassOfBit.size(); ++bit) {
    if (banks >> bit & 1) style.append(" .").append(kClassOfBit[bit]).append(" { display: inline }");
  }
  return style;
}

/// The number of looks when there is none.
std::size_t LookIndex(Sides water) {
  return std::ranges::find(kLooks, BanksAround(water), &Look::banks) - kLooks.begin();
}

}  // namespace

std::string_view WaterTileAtlas::NameFor(Sides water) {
  const std::size_t index = LookIndex(water);
  return index < kSpriteCount ? kLooks[index].name : "";
}

void WaterTileAtlas::Describe(engine::Fields& fields) {
  for (std::size_t i = 0; i < kSpriteCount; ++i) fields(kLooks[i].name, sprites[i]);
  fields("sheet", sheet);
  fields("style", style);
}

void WaterTileAtlas::Read(const engine::Node& node) {
  // The loop tests the sprites and the sheet, so the base class must read the fields first.
  Asset::Read(node);
  for (std::size_t i = 0; i < kSpriteCount; ++i) {
    if (sprites[i]) continue;
    // An atlas that names a sprite for each look needs no sheet.
    if (!sheet) node.Fail("give a sheet, or a sprite for " + std::string(kLooks[i].name));
    std::string svg = sheet->Svg();
    // The theme's CSS goes first, so that at equal specificity the rules that show banks win. The
    // sheet must hold a closing svg tag: without one, rfind gives npos and insert throws.
    svg.insert(svg.rfind("</svg>"), "<style>" + style + StyleShowing(kLooks[i].banks) + "</style>");
    madeSprites[i].ReadFile(std::move(svg), sheet->Path());
    sprites[i] = madeSprites[i];
  }
}

engine::Sprite* WaterTileAtlas::SpriteFor(Sides water) const {
  const std::size_t index = LookIndex(water);
  return index < kSpriteCount ? sprites[index].Get() : nullptr;
}

}  // namespace Scripts
