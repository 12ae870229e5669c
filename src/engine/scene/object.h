#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/type_name.h"
#include "engine/math/vectors.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
struct ComponentType;
template <class T>
const ComponentType& ComponentTypeOf();

/// Whether a search looks into children whose own active flag is off.
enum class Inactive { Skip, Include };

/// A thing in the scene: a name, a place, components and children. Its parent owns it.
///
/// Nothing is freed before the destruction step of the frame, so plain references are safe within a callback; what is
/// kept for longer is kept as a `Ref`.
class Object final : public Entity {
 public:
  explicit Object(std::string name);
  ~Object() override;

  /// A new empty object in the running scene, or under `parent`.
  static Object& Create(std::string name, Object* parent = nullptr);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top down, for messages.
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string_view value) { tag = value; }
  bool HasTag(std::string_view value) const { return tag == value; }
  /// An index of `Layers`.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  /// Its own flag, whatever its parents' are.
  bool IsActive() const { return isActive; }
  /// True when it is in the running scene and it and all its parents are active. Never true in a template.
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool active);

  /// Destroys it with its children at the end of the frame. Asking twice is harmless.
  void Destroy();
  void DestroyAfter(float scaledSeconds);
  /// True from `Destroy` on.
  bool IsDoomed() const { return isDoomed; }
  /// Moves it to the top of the scene, where a reload leaves it alone.
  void KeepAcrossScenes();

  // The hierarchy. A null parent is the top of the scene.
  Object* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
  /// Keeps its place in the world.
  void SetParent(Object* newParent);
  /// Keeps its local position, rotation and scale.
  void SetParentKeepingLocal(Object* newParent);
  const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// The nearest descendant of that name, active or not; "A/B" is the nearest B below the nearest A.
  Object* Find(std::string_view path) const;

  // Components. A search by type also finds subclasses, and answers in the template's order.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentTypeOf<T>()));
  }
  Component& Add(const ComponentType& type, std::string label = {});
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// As `Get`, but throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(TypeName<T>());
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }
  /// Looks at this object first, then upwards.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetInParents<T>();
  }
  /// Looks at this object first, then depth first through its children.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> matches = GetAllInChildren<T>(inactive);
    return matches.empty() ? nullptr : matches.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> matches;
    CollectTree(matches, inactive);
    return matches;
  }
  /// Calls the action of that name on each of its components that has one. False when none has.
  bool Send(std::string_view action, std::string_view argument = {});

  // Its place, relative to its parent.
  const Vec3& LocalPosition() const { return local.position; }
  const Quat& LocalRotation() const { return local.rotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
  const Vec3& LocalScale() const { return local.scale; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(const Vec3& scale);

  // Its place in the world.
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return World().scale; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }
  Vec3 ToWorld(const Vec3& localPoint) const;
  Vec3 ToLocal(const Vec3& worldPoint) const;

  /// Where to draw it: between its last two places if it, or a parent, moved in the latest physics step.
  Vec3 DrawnPosition() const;
  /// Changes whenever its place in the world may have, so that what is derived from the place can be kept.
  std::uint32_t PoseVersion() const {
    World();
    return poseVersion;
  }

 private:
  friend class Lifecycle;
  friend class Cloner;
  friend class TemplateBuilder;

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
  };

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }
  template <class T>
  void CollectTree(std::vector<T*>& matches, Inactive inactive) const {
    Collect(matches);
    for (const auto& child : children) {
      if (child->isActive || inactive == Inactive::Include) child->CollectTree(matches, inactive);
    }
  }
  [[noreturn]] void ThrowMissing(std::string_view typeName) const;

  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void MoveUnder(Object* newParent);

  const Pose& World() const {
    if (isWorldStale) UpdateWorld();
    return world;
  }
  void UpdateWorld() const;
  void MarkWorldStale();

  std::string name;
  std::string tag;
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Object>> children;

  Pose local;
  mutable Pose world;
  mutable std::uint32_t poseVersion = 0;
  /// The local position before the physics step `movedInStep` moved it.
  Vec3 stepOrigin;
  std::int64_t movedInStep = -1;

  int layer = 0;
  mutable bool isWorldStale = true;
  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isDoomed = false;
  bool isTornDown = false;
  bool isKeptAcrossScenes = false;
  bool isSceneRoot = false;
};

}  // namespace engine
