// The half of `Object` that knows where it stands.
#include "engine/scene/object.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {

void Object::SetLocalPosition(const Vec3& position) {
  if (position == local.position) return;
  const Timeline& timeline = State<Timeline>();
  if (!timeline.isInStep || !isActiveInHierarchy) {
    // Marks that no step move is under way, so DrawnPosition shows the new place at once.
    movedInStep = -1;
  } else if (movedInStep != timeline.step) {
    movedInStep = timeline.step;
    // Only the first move in a step records the origin: going from 0 to 1 and then to 3 keeps 0.
    stepOrigin = local.position;
  }
  local.position = position;
  MarkWorldStale();
}

void Object::SetLocalRotation(const Quat& rotation) {
  if (rotation == local.rotation) return;
  local.rotation = rotation;
  MarkWorldStale();
}

void Object::SetLocalScale(const Vec3& scale) {
  if (scale == local.scale) return;
  local.scale = scale;
  MarkWorldStale();
}

void Object::SetPosition(const Vec3& position) { SetLocalPosition(Parent() ? parent->ToLocal(position) : position); }

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Object::ToWorld(const Vec3& localPoint) const {
  const Pose& pose = World();
  return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Object::ToLocal(const Vec3& worldPoint) const {
  const Pose& pose = World();
  // A scale component of 0 is replaced by 1, since it cannot be divided by: (2, 0, 1) gives the
  // divisor (2, 1, 1).
  const Vec3 divisor = glm::mix(pose.scale, Vec3{1}, glm::equal(pose.scale, Vec3{0}));
  return glm::conjugate(pose.rotation) * (worldPoint - pose.position) / divisor;
}

Vec3 Object::DrawnPosition() const {
  // Anything longer is a jump to another place, which must not be seen on its way.
  constexpr float kLongestStride = 2.5f;
  const Timeline& timeline = State<Timeline>();
  Vec3 lag;
  for (const Object* object = this; object->parent; object = object->parent) {
    if (object->movedInStep != timeline.step) continue;
    // Both points are taken under the parent's present pose, so this is the object's own move; the
    // parent's move is added on its own turn.
    const Vec3 stride = object->Position() - object->parent->ToWorld(object->stepOrigin);
    if (glm::length(stride) < kLongestStride) lag += stride;
  }
  // After a step from 0 to 2, at a fraction of 0.25, this gives 2 - 2 * 0.75 = 0.5.
  return Position() - lag * (1 - timeline.StepFraction());
}

void Object::UpdateWorld() const {
  world = local;
  if (parent) {
    const Pose& above = parent->World();
    world = {parent->ToWorld(local.position), above.rotation * local.rotation, above.scale * local.scale};
  }
  // Cleared after the parent's World() has been read: MarkWorldStale stops early because nothing
  // fresh may sit below a stale object.
  isWorldStale = false;
  ++poseVersion;
}

void Object::MarkWorldStale() {
  // Below a stale object everything is stale already.
  if (isWorldStale) return;
  isWorldStale = true;
  for (const auto& child : children) child->MarkWorldStale();
}

}  // namespace engine
