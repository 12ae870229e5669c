#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// An authored tree of objects that never runs itself: it is there to be copied. docs/engine.md has the file format.
class Template : public Asset {
 public:
  /// Changes to it show in every later copy.
  Object& Root() const { return *root; }

  void Read(const Node& node) override;

 private:
  std::unique_ptr<Object> root;
};

/// A copy of `original` and its children, named "<name>(Clone)", with the same local placement under `parent` or at the
/// top of the scene. References into the original point into the copy. If the copy is active, its components have been
/// created when this returns.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// As above, put at a place in the world before any callback.
Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation = {}, Object* parent = nullptr);
/// A copy that waits, uncreated, for `SetActive`.
Object& InstantiateInactive(const Object& original, Object* parent = nullptr);

inline Object& Instantiate(const Template& source, Object* parent = nullptr) {
  return Instantiate(source.Root(), parent);
}
inline Object& Instantiate(const Template& source, const Vec3& position, const Quat& rotation = {},
                           Object* parent = nullptr) {
  return Instantiate(source.Root(), position, rotation, parent);
}
inline Object& InstantiateInactive(const Template& source, Object* parent = nullptr) {
  return InstantiateInactive(source.Root(), parent);
}

}  // namespace engine
