/*
 * Draws a camera's picture into the element's rectangle, tinted with the graphic's colour and
 * faded with its parents. Without a live camera it draws nothing.
 */
#include "engine/ui/camera_view.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

void CameraView::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("camera", camera);
}

void CameraView::Paint(Painter& painter, const Rect& rect, const Look& look) const {
  if (camera && camera->IsLive()) painter.DrawCamera(*camera, rect, GetColor().WithAlpha(Alpha() * look.alpha));
}

}  // namespace engine
