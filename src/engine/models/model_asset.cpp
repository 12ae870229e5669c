/*
 * Reads a model's root shape and variant settings from one node, and builds its meshes on demand,
 * keeping one for each detail.
 */
#include "engine/models/model_asset.h"

#include "engine/models/mesh_builder.h"

namespace engine {

void ModelAsset::Describe(Fields& fields) {
  root.Describe(fields);
  fields("style", style);
  fields("attach", attach);
  fields("omit", omit);
}

void ModelAsset::Read(const Node& node) {
  Asset::Read(node);
  root.primitive.Check(node);
}

const Mesh& ModelAsset::GetMesh(float detail) {
  const auto known = meshes.find(detail);
  // `Build` runs before the entry is made, so a failure leaves no empty mesh behind. Map entries
  // do not move when others are added.
  return known != meshes.end() ? known->second : meshes[detail] = Build({.detail = detail});
}

Mesh ModelAsset::Build(const MeshOptions& options) const { return MeshBuilder::Build(*this, options); }

}  // namespace engine
