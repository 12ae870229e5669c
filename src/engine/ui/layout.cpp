/*
 * Places children in rows, columns or grids. `PackChildren` measures those that take room and lets
 * `Pack` lay them out from a top left corner at (0, 0), with y falling below 0. `Arrange` then
 * moves the whole block into the padded rectangle, while `FitSize` uses only its extent. Both rest
 * on the same packing, so a fitted size matches what is placed.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

/// The size of packed rectangles together.
Vec2 ExtentOf(const std::vector<Rect>& rects) {
  // Starting at 0 makes the extent of no children 0.
  Vec2 extent(0);
  for (const Rect& rect : rects) extent = glm::max(extent, Vec2(rect.max.x, -rect.min.y));
  return extent;
}

// `fromTopLeft` counts downwards, the result upwards: (10, 20) with size (30, 40) spans y from -60
// to -20.
Rect Hanging(Vec2 fromTopLeft, Vec2 size) {
  return {{fromTopLeft.x, -fromTopLeft.y - size.y}, {fromTopLeft.x + size.x, -fromTopLeft.y}};
}

/// One after another along `axis`, lined up across it by `align`.
std::vector<Rect> PackInLine(std::span<const Vec2> sizes, int axis, Vec2 spacing, Anchor align) {
  const int across = 1 - axis;
  // `ShareOf` counts from the bottom but `place` from the top, so the vertical share is turned
  // round: Top gives 0.
  const float share = across == 0 ? ShareOf(align).x : 1 - ShareOf(align).y;
  float breadth = 0;
  for (const Vec2& size : sizes) breadth = std::max(breadth, size[across]);

  std::vector<Rect> rects;
  Vec2 place(0);
  for (const Vec2& size : sizes) {
    place[across] = (breadth - size[across]) * share;
    rects.push_back(Hanging(place, size));
    // The spacing after the last one does no harm, as the extent is taken from the rectangles and
    // not from `place`.
    place[axis] += size[axis] + spacing[axis];
  }
  return rects;
}

}  // namespace

// `PackChildren` leaves out whatever this refuses, so the rectangles of `Arrange` match the
// remaining children in order, not all children by index.
bool Layout::TakesRoom(const Object& child) {
  if (!child.IsActive() || child.IsDoomed()) return false;
  const Widget* widget = child.Get<Widget>();
  return !widget || !widget->IgnoresLayout();
}

std::vector<Rect> Layout::Arrange(const Rect& rect) const {
  std::vector<Rect> rects = PackChildren(rect.Size());
  const Vec2 extent = ExtentOf(rects);
  // The room left over is shared out by `align`. In a width of 300 with 10 of padding on each
  // side, a centred block of 100 starts at 10 + 180 * 0.5 = 100. A block that is too large gives a
  // negative rest and sticks out by the same shares.
  const Vec2 bottomLeft =
      rect.min + Vec2(padding.x, padding.w) + (rect.Size() - PaddingSize() - extent) * ShareOf(align);
  // Packed rectangles hang down from y = 0, so they are moved by the top left corner.
  const Vec2 topLeft = bottomLeft + Vec2(0, extent.y);
  for (Rect& packed : rects) packed = {packed.min + topLeft, packed.max + topLeft};
  return rects;
}

void Layout::Describe(Fields& fields) {
  fields("spacing", spacing);
  fields("align", align);
  fields("padding", padding);
  fields("fitWidth", fitWidth);
  fields("fitHeight", fitHeight);
}

Vec2 Layout::FitSize(Vec2 size) const {
  if (!fitWidth && !fitHeight) return size;
  // Children are measured in the size asked for, not in the fitted one.
  const Vec2 needed = ExtentOf(PackChildren(size)) + PaddingSize();
  return {fitWidth ? needed.x : size.x, fitHeight ? needed.y : size.y};
}

std::vector<Rect> Layout::PackChildren(Vec2 size) const {
  const Vec2 room = size - PaddingSize();
  std::vector<Vec2> sizes;
  for (const auto& child : Owner().Children()) {
    if (TakesRoom(*child)) sizes.push_back(SizeOf(*child, room));
  }
  return Pack(sizes, room);
}

Vec2 Layout::SizeOf(const Object& child, Vec2 room) const { return FittedSize(child, room); }

std::vector<Rect> Row::Pack(std::span<const Vec2> sizes, Vec2) const { return PackInLine(sizes, 0, spacing, align); }

std::vector<Rect> Column::Pack(std::span<const Vec2> sizes, Vec2) const { return PackInLine(sizes, 1, spacing, align); }

void Grid::Describe(Fields& fields) {
  Layout::Describe(fields);
  fields("cell", cell);
  fields("columns", columns);
  fields("centersRows", centersRows);
}

std::vector<Rect> Grid::Pack(std::span<const Vec2> sizes, Vec2 room) const {
  const Vec2 stride = cell + spacing;
  const int count = int(sizes.size());
  // The last cell needs no spacing after it, hence the added one: with cells of 100 and spacing
  // 10, a room of 320 gives 330.5 / 110, so 3. The half unit forgives rounding, and at least one
  // column remains however narrow the room.
  const int perRow = columns > 0 ? columns : std::max(int((room.x + spacing.x + 0.5f) / stride.x), 1);
  std::vector<Rect> rects;
  rects.reserve(sizes.size());
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Counted against the widest row there is, so a single short row is not shifted here but left
    // to `align`. Of 7 cells in rows of 3 the last row lacks 2 and moves in by one cell.
    const int missing = std::min(perRow, count) - std::min(perRow, count - row * perRow);
    rects.push_back(Hanging(Vec2(float(i % perRow) + (centersRows ? float(missing) / 2 : 0), row) * stride, cell));
  }
  return rects;
}

}  // namespace engine
