#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Camera;

/// Shows what a second camera sees, while that camera is enabled.
class CameraView : public Graphic {
 public:
  void SetCamera(Ref<Camera> value) { camera = std::move(value); }

  void Describe(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect, const Look& look) const override;

 private:
  Ref<Camera> camera;
};

}  // namespace engine
