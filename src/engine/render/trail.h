#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/ribbon_look.h"

namespace engine {

/// A ribbon that its object leaves behind, thinning and fading. It is laid as it is drawn, so unseen it costs nothing.
class Trail : public Drawable {
 public:
  Trail();

  bool IsEmitting() const { return emitting; }
  /// What has been laid fades out as usual.
  void SetEmitting(bool value) { emitting = value; }
  void SetColor(Color color);
  void Clear();

  void Describe(Fields& fields) override;
  void OnDisable() override;
  void Draw(Painter& painter, const View& view, DrawStage stage) override;

 private:
  /// How long a piece of it lasts, in seconds.
  float time = 0.15f;
  bool emitting = true;
  RibbonLook look;

  /// The newest first.
  std::vector<Vec3> points;
  std::vector<double> laidAt;
};

}  // namespace engine
