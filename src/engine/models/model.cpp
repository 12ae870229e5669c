/*
 * Answers what a renderer asks of a model: its mesh, the pose of each part, its place in the
 * world, its flash and its shadow. The answers are worked out on request from the components
 * beside it, so an `Animator` or a `Socket` may be absent.
 */
#include "engine/models/model.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/models/model_asset.h"
#include "engine/models/socket.h"
#include "engine/time/time.h"

namespace engine {

void Model::Describe(Fields& fields) {
  fields("source", source);
  fields("detail", detail);
  fields("lean", lean);
  fields("shadow", shadow);
  fields("tint", tint);
}

void Model::SetSource(ModelAsset* value) { source = value; }

ModelAsset* Model::Source() const { return source.Get(); }

const Mesh* Model::GetMesh() const { return source ? &source->GetMesh(Detail()) : nullptr; }

float Model::Detail() const {
  const Socket* socket = Owner().Get<Socket>();
  // This climbs from carrier to carrier until it meets a model that nothing carries.
  return socket && socket->Carrier() ? socket->Carrier()->Detail() : detail;
}

std::span<const Mat4> Model::PartMatrices() {
  const Mesh* mesh = GetMesh();
  // Without an `Animator` every part stays at rest, as the identity. The returned span views this
  // buffer, which the next call overwrites.
  partMatrices.assign(mesh ? mesh->parts.size() : 0, Mat4(1));
  const Animator* animator = Owner().Get<Animator>();
  if (!animator) return partMatrices;

  for (std::size_t i = 0; i < partMatrices.size(); ++i) {
    const MeshPart& part = mesh->parts[i];
    // Going into the part's frame and back makes the pose turn about the pivot instead of the
    // model's origin.
    const Mat4 own = part.frame * animator->PoseOf(part.name).Matrix() * glm::affineInverse(part.frame);
    // The parent's matrix is already final because parents come first in the list.
    partMatrices[i] = part.parent < 0 ? own : partMatrices[part.parent] * own;
  }
  return partMatrices;
}

Mat4 Model::DrawMatrix() {
  const Object& object = Owner();
  if (const Socket* socket = object.Get<Socket>()) {
    if (const std::optional<Mat4> carried = socket->DrawMatrix()) return glm::scale(*carried, object.LocalScale());
  }
  // Multiplied from the left, the lean tips about the world's x axis whichever way the object
  // faces.
  const Quat rotation = glm::angleAxis(glm::radians(lean), kRight) * object.Rotation();
  return glm::scale(glm::translate(Mat4(1), object.DrawnPosition()) * glm::mat4_cast(rotation), object.Scale());
}

void Model::Flash(const Color& color, float seconds) {
  flash = seconds > 0 ? color : kClear;
  flashStart = Time::RealSinceStart();
  // The old length is kept when a flash is cancelled, so `FlashColor` never divides by zero.
  if (seconds > 0) flashLength = seconds;
}

Color Model::FlashColor() const {
  // A flash of alpha 0.8 over 0.5 seconds is down to 0.4 after 0.25 seconds.
  const auto spent = static_cast<float>(Time::RealSinceStart() - flashStart) / flashLength;
  return flash.WithAlpha(flash.a * std::max(1 - spent, 0.0f));
}

float Model::ShadowRadius() const {
  const Animator* animator = shadow > 0 ? Owner().Get<Animator>() : nullptr;
  // The cap at 1 lets the shadow shrink with the root but not swell with it.
  return animator ? shadow * std::min(animator->PoseOf("root").scale, 1.0f) : shadow;
}

}  // namespace engine
