#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/models/mesh.h"
#include "engine/render/listed.h"

namespace engine {

class ModelAsset;

/// Shows a model file at its object's place, posed by the `Animator` beside it if there is one. It does no work of
/// its own: whoever draws it asks for the mesh and the pose.
class Model : public Listed<Model> {
 public:
  void Describe(Fields& fields) override;

  void SetSource(ModelAsset* value);
  ModelAsset* Source() const;
  /// Null without a source.
  const Mesh* GetMesh() const;

  /// For each part of the mesh, the way from its resting place to its present one. Works the pose out anew.
  std::span<const Mat4> PartMatrices();
  /// From the model's space into the world, as it is drawn: between physics steps, leaning, or carried by a `Socket`.
  Mat4 DrawMatrix();

  /// Multiplies its colours.
  const Color& Tint() const { return tint; }
  void SetTint(const Color& value) { tint = value; }
  /// Covers it with the colour, by the colour's alpha, and lets that die away.
  void Flash(const Color& color, float seconds);
  /// What is left of the latest flash.
  Color FlashColor() const;

  /// Degrees by which it tips away from the camera, so that a face can be read from above.
  float Lean() const { return lean; }
  /// Of the blob on the floor below it; it shrinks away with a model that its clip makes vanish.
  float ShadowRadius() const;

 private:
  /// What is carried is as fine as what carries it.
  float Detail() const;

  Ref<ModelAsset> source;
  float detail = 1;
  float lean = 0;
  float shadow = 0;
  Color tint;

  Color flash = kClear;
  double flashStart = 0;
  float flashLength = 1;
  std::vector<Mat4> partMatrices;
};

}  // namespace engine
