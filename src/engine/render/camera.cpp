/*
 * Moves each camera along z after what it follows, and turns its placement into the `View` that
 * painting works from. `UpdateAll` is the step that changes a camera's shake and position, and
 * `GetView` reads both. The shake is added only to the view's centre, so it never reaches the
 * object's own position or the following.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/camera_limit.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// A goal that moves further in one frame has jumped to another room, and is not glided after.
constexpr float kJump = 2;
constexpr float kShakeReach = 0.1f;
constexpr float kShakeRadiansPerSecond = 38;

// The weights 0.7 and 0.3 add up to 1, so each axis stays between -1 and 1. The uneven rates keep
// the swing from visibly repeating.
Vec2 Noise(float phase) {
  return Vec2(std::sin(phase), std::sin(phase * 1.31f + 1)) * 0.7f +
         Vec2(std::sin(phase * 2.17f + 2), std::sin(phase * 1.83f + 4)) * 0.3f;
}

}  // namespace

Camera* Camera::Main() {
  const auto found = std::ranges::find_if(All(), &Camera::isMain);
  return found == All().end() ? nullptr : *found;
}

void Camera::UpdateAll() {
  for (Camera* camera : All()) camera->Update();
}

float Camera::Aspect() const { return Graphics::CanvasSize().x / Graphics::CanvasSize().y; }

View Camera::GetView() const { return GetView(Graphics::CanvasSize()); }

View Camera::GetView(Vec2 canvasSize) const {
  View view{.right = Owner().Right(), .up = Owner().Rotation() * kUp, .forward = Owner().Forward()};
  view.center = view.Flatten(Owner().Position()) + shake;
  // In coarse steps, because cached scenery is lost whenever it changes.
  view.depthOrigin = std::round(glm::dot(Owner().Position(), view.forward) / View::kDepthRange) * View::kDepthRange;
  // Canvas units for each world unit: a canvas 1000 high with a size of 10 gives 50.
  view.zoom = canvasSize.y * 0.5f / orthographicSize;
  view.canvasSize = canvasSize;
  return view;
}

void Camera::Describe(Fields& fields) {
  fields("isMain", isMain);
  fields("orthographicSize", orthographicSize);
  fields("backgroundColor", backgroundColor);
  fields("cullingMask", cullingMask);
  fields("follow", follow);
  fields("lookAhead", lookAhead);
  fields("damping", damping);
}

void Camera::Update() {
  noisePhase += Time::Delta() * frequencyGain * kShakeRadiansPerSecond;
  // While time stands still the offset is dropped, so a paused picture does not freeze off centre.
  shake = amplitudeGain > 0 && Time::Delta() > 0 ? Noise(noisePhase) * amplitudeGain * kShakeReach : Vec2(0);

  const Vec3 up = Owner().Rotation() * kUp;
  // An `up.z` of 0 would be divided by below. Forgetting the goal makes the camera snap when
  // following resumes.
  if (!follow || up.z <= 0) return lastGoal.reset();
  const float wanted = (follow->DrawnPosition().z + lookAhead) * up.z;
  const float goal = CameraLimit::Confine(wanted, orthographicSize, up);
  const bool jumped = !lastGoal || std::abs(goal - *lastGoal) > kJump;
  lastGoal = goal;

  // Exponential, so the pace does not depend on the frame rate: 0.016 s at a damping of 0.16
  // closes 1 - e^-0.1, about 10%.
  const float share = jumped || damping <= 0 ? 1 : 1 - std::exp(-Time::UnscaledDelta() / damping);
  const Vec3 position = Owner().Position();
  // A step along z raises the camera by only `up.z` of its length, so a gap of 1 at an `up.z` of
  // 0.5 takes a step of 2.
  Owner().SetPosition(position + kForward * ((goal - glm::dot(position, up)) * share / up.z));
}

}  // namespace engine
