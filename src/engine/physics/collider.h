#pragma once

#include "engine/scene/component.h"

namespace engine {

class Body;

/// A shape that blocks others or, as a trigger, only reports them.
///
/// Two colliders meet when their layers touch and at least one of them belongs to a `Body`; whatever moves by its
/// transform needs a kinematic one. Callbacks go to the components of the collider's object and of its body's. Enabling
/// a collider that overlaps another raises a new enter in the next step.
class Collider : public Component {
 public:
  enum class Form { Box, Sphere, Capsule };
  /// A box by its half sizes; a sphere or an upright capsule with its radius in x and its half height in y.
  struct Shape {
    Form form;
    Vec3 halfSize;
    bool operator==(const Shape&) const = default;
  };

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value) { isTrigger = value; }
  const Vec3& Center() const { return center; }
  void SetCenter(const Vec3& value) { center = value; }
  /// The body on its object, or on the nearest one above; may be null.
  Body* AttachedBody() const;

  /// Its shape under the given scale of its object.
  virtual Shape ScaledShape(const Vec3& scale) const = 0;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger = false;
  Vec3 center;
};

class BoxCollider : public Collider {
 public:
  const Vec3& Size() const { return size; }
  void SetSize(const Vec3& value) { size = value; }

  Shape ScaledShape(const Vec3& scale) const override;
  void Describe(Fields& fields) override;

 private:
  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

  Shape ScaledShape(const Vec3& scale) const override;
  void Describe(Fields& fields) override;

 private:
  float radius = 0.5f;
};

/// Stands along its object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius; }

  Shape ScaledShape(const Vec3& scale) const override;
  void Describe(Fields& fields) override;

 private:
  float radius = 0.5f;
  float height = 2;
};

/// Where two solid colliders touch. The normal points away from the other collider.
struct Contact {
  Vec3 point;
  Vec3 normal;
};

/// A touch between two solid colliders, as one of them sees it. On exit there are no contacts.
struct Collision {
  Collider& other;
  std::vector<Contact> contacts;
};

}  // namespace engine
