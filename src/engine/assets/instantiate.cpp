/*
 * Copies a tree in three passes over the original: the first builds the new objects and components
 * and records each as its original's `twin`, the second copies component fields with those links
 * in place, and the third clears them. The copy comes out inactive under its parent or the
 * lifecycle's root. Both `Instantiate` overloads start from that and only then set the copy's
 * activity from the original's.
 */
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/state.h"

namespace engine {

/// Copies a tree of objects. While it works each original points at its twin, which is how references find their way
/// into the copy.
class Cloner {
 public:
  Object& CloneInactive(const Object& original, Object* parent) {
    // The whole tree gets its twins before a field is copied, because a field may refer to
    // something that comes later in the tree.
    std::unique_ptr<Object> copy = CopyStructure(original);
    CopyFields(original);
    Forget(original);
    copy->name += "(Clone)";
    // This holds back only the top object; the descendants keep the flags that `CopyStructure`
    // gave them.
    copy->isActive = false;
    return (parent ? *parent : State<Lifecycle>().Root()).Adopt(std::move(copy));
  }

 private:
  static std::unique_ptr<Object> CopyStructure(const Object& original) {
    auto copy = std::make_unique<Object>(original.name);
    original.twin = copy.get();
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->local = original.local;
    copy->isActive = original.isActive;
    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
      Component& twin = copy->Add(*component->type, component->label);
      twin.isEnabled = component->isEnabled;
      component->twin = &twin;
    }
    copy->children.reserve(original.children.size());
    for (const auto& child : original.children) copy->Adopt(CopyStructure(*child));
    return copy;
  }

  void CopyFields(const Object& original) {
    for (const auto& component : original.components) {
      from.Clear();
      to.Clear();
      component->Describe(from);
      // The twin was added with the original's own type, so both lists describe the same kind of
      // component.
      static_cast<Component*>(component->twin)->Describe(to);
      to.CloneFrom(from);
    }
    for (const auto& child : original.children) CopyFields(*child);
  }

  static void Forget(const Object& original) {
    original.twin = nullptr;
    for (const auto& component : original.components) component->twin = nullptr;
    for (const auto& child : original.children) Forget(*child);
  }

  // Kept between copies for their capacity.
  Fields from;
  Fields to;
};

Object& InstantiateInactive(const Object& original, Object* parent) {
  return State<Cloner>().CloneInactive(original, parent);
}

Object& Instantiate(const Object& original, Object* parent) {
  Object& copy = InstantiateInactive(original, parent);
  copy.SetActive(original.IsActive());
  return copy;
}

Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation, Object* parent) {
  Object& copy = InstantiateInactive(original, parent);
  // The place is set before activation, so whatever activation starts already finds the copy
  // there.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.SetActive(original.IsActive());
  return copy;
}

}  // namespace engine
