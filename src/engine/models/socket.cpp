/*
 * Ties an object to a part of a model above it. Enabling finds the model and moves the object to
 * the part's rest frame; drawing takes the part's current matrix instead.
 */
#include "engine/models/socket.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/models/model.h"

namespace engine {

void Socket::Describe(Fields& fields) { fields.Required("part", part); }

void Socket::OnEnable() {
  Object& object = Owner();
  // The search starts at the parent, so a Model on the object itself is not taken for its carrier.
  carrier = object.Parent() ? object.Parent()->GetInParents<Model>() : nullptr;
  const Mesh* mesh = carrier ? carrier->GetMesh() : nullptr;
  const int index = mesh ? mesh->FindPart(part) : -1;
  if (index < 0) throw ContentError(fmt::format("{}: no model above it has a part '{}'", object.Path(), part));

  const Mat4& frame = mesh->parts[index].frame;
  // Normalized axes keep the frame's scale out of the rotation.
  const glm::mat3 axes(Normalized(Vec3(frame[0])), Normalized(Vec3(frame[1])), Normalized(Vec3(frame[2])));
  object.SetPosition(carrier->Owner().ToWorld(Vec3(frame[3])));
  object.SetRotation(carrier->Owner().Rotation() * glm::quat_cast(axes));
}

const Model* Socket::Carrier() const { return carrier.Get(); }

std::optional<Mat4> Socket::DrawMatrix() const {
  const Mesh* mesh = carrier ? carrier->GetMesh() : nullptr;
  const int index = mesh ? mesh->FindPart(part) : -1;
  if (index < 0) return std::nullopt;
  return carrier->DrawMatrix() * carrier->PartMatrices()[index] * mesh->parts[index].frame;
}

}  // namespace engine
