#pragma once

#include <span>
#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/element.h"

namespace engine {

/// Places the children of its object, at their own sizes. Children that are inactive, about to be destroyed or marked
/// `ignoresLayout` take no room.
class Layout : public Element {
 public:
  static bool TakesRoom(const Object& child);

  /// The rectangle of each child that takes room, in their order.
  std::vector<Rect> Arrange(const Rect& rect) const;

  void Describe(Fields& fields) override;
  Vec2 FitSize(Vec2 size) const override;

 protected:
  virtual Vec2 SizeOf(const Object& child, Vec2 room) const;
  /// Rectangles for children of these sizes in a room of that size, hanging down and to the right from (0, 0).
  virtual std::vector<Rect> Pack(std::span<const Vec2> sizes, Vec2 room) const = 0;

  Vec2 spacing{0};
  /// Where the children stand together when they do not fill the object, and how they line up with each other.
  Anchor align = Anchor::Center;

 private:
  std::vector<Rect> PackChildren(Vec2 size) const;
  Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }

  /// Left, top, right, bottom.
  Vec4 padding{0};
  /// The object takes the width or height of its children, as the content of a scroll view must.
  bool fitWidth = false;
  bool fitHeight = false;
};

/// Children from left to right.
class Row : public Layout {
  std::vector<Rect> Pack(std::span<const Vec2> sizes, Vec2 room) const override;
};

/// Children from the top down.
class Column : public Layout {
  std::vector<Rect> Pack(std::span<const Vec2> sizes, Vec2 room) const override;
};

/// Children in rows of equal cells. Give it `align: TopLeft` for a first row that starts at the left however short.
class Grid : public Layout {
 public:
  void Describe(Fields& fields) override;

 private:
  Vec2 SizeOf(const Object&, Vec2) const override { return cell; }
  std::vector<Rect> Pack(std::span<const Vec2> sizes, Vec2 room) const override;

  /// Every child is given this size.
  Vec2 cell{176};
  /// 0 is as many as fit.
  int columns = 0;
  /// A row that is not full stands in the middle.
  bool centersRows = false;
};

}  // namespace engine
