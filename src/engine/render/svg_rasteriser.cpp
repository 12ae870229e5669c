/*
 * Turns SVG text into a picture of a given pixel size by letting librsvg draw through cairo. The
 * overload for a sprite hands its text and size to the other one and logs the error that comes
 * back.
 */
#include "engine/render/svg_rasteriser.h"

#include <librsvg/rsvg.h>

#include "engine/assets/sprite.h"
#include "engine/scene/log.h"

namespace engine {

Picture Rasterise(const Sprite& sprite, glm::ivec2 size) {
  std::string error;
  Picture picture = Rasterise(sprite.Svg(), sprite.Size(), size, error);
  if (!error.empty()) Log::Error("{}: {}", sprite.Path(), error);
  return picture;
}

Picture Rasterise(const std::string& svg, glm::vec2 drawingSize, glm::ivec2 size, std::string& error) {
  Picture picture(size.x, size.y);
  // Cairo draws straight into the picture's pixels without a copy, in rows with no padding, so the
  // picture must outlive the surface.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.pixels.data(), CAIRO_FORMAT_ARGB32, size.x,
                                                                 size.y, size.x * Picture::kChannels);
  cairo_t* context = cairo_create(surface);
  // Each axis has its own scale, so the shape may be stretched: a drawing of 50 by 100 on 200 by
  // 100 pixels is scaled by 4 and 1. The viewport below therefore stays in the drawing's units.
  cairo_scale(context, size.x / drawingSize.x, size.y / drawingSize.y);

  GError* failure = nullptr;
  if (RsvgHandle* document =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure)) {
    const RsvgRectangle viewport{0, 0, drawingSize.x, drawingSize.y};
    rsvg_handle_render_document(document, context, &viewport, &failure);
    g_object_unref(document);
  }
  // Parsing and rendering share this one error, as rendering is tried only after parsing
  // succeeded. On success `error` is left untouched, so the caller must pass it in empty.
  if (failure) {
    error = failure->message;
    g_error_free(failure);
  }
  // Releasing the context and then the surface finishes the drawing, so the pixels are complete
  // before their bytes are swapped.
  cairo_destroy(context);
  cairo_surface_destroy(surface);

  // Cairo keeps blue first.
  for (std::size_t i = 0; i < picture.pixels.size(); i += Picture::kChannels) {
    std::swap(picture.pixels[i], picture.pixels[i + 2]);
  }
  return picture;
}

}  // namespace engine
