#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// How an object and all below it are drawn. It changes nothing else: not the layout, nor what a pointer hits.
struct Look {
  float alpha = 1;
  /// From 0, in colour, to 1, grey.
  float grey = 0;
  /// These three apply about the object's pivot.
  Vec2 offset{0};
  float scale = 1;
  float degrees = 0;
};

/// What an object below a `Canvas` is made of. The walks that lay out, draw and hit-test the interface ask each
/// enabled element of an object for its share, and keep nothing: an interface that nobody looks at costs no time.
class Element : public Component {
 public:
  /// The size that the object should have, given the one that its `Widget` asks for.
  virtual Vec2 FitSize(Vec2 size) const { return size; }
  virtual void Restyle(Look&) const {}
  /// Draws into the object's own rectangle, before its children.
  virtual void Paint(Painter&, const Rect&, const Look&) const {}
  /// Whether a pointer stops at the object's rectangle.
  virtual bool CatchesPointer() const { return false; }
  /// Whether the children are seen and hit only inside the object's rectangle.
  virtual bool ClipsChildren() const { return false; }
};

}  // namespace engine
