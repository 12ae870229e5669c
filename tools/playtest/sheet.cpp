/*
 * Sets exhibits out on a ground grid shaped after the canvas, then adds captions and a tilted
 * orthographic camera if no exhibit brought a camera of its own. One placing function serves both
 * exhibits and captions, which keeps them together.
 */
#include "playtest/sheet.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Vec3;

constexpr float kCameraPitch = 53;

void AddCaption(std::string_view caption, Vec3 position, float size) {
  Object& object = Object::Create("Caption");
  object.SetPosition(position);
  auto& text = object.Add<engine::WorldText>();
  text.SetText(std::string(caption));
  text.SetFontSize(size);
}

void AddCamera(Vec3 target, float halfHeight) {
  Object& object = Object::Create("Camera");
  object.SetPosition(target);
  object.SetEulerAngles({kCameraPitch, 0, 0});
  auto& camera = object.Add<engine::Camera>();
  camera.SetOrthographicSize(halfHeight);
  camera.SetBackgroundColor(engine::Color::Rgb(0x719b67));
}

}  // namespace

void LayOutSheet(const std::vector<Exhibit>& exhibits, float cell) {
  const engine::Vec2 canvas = engine::Graphics::CanvasSize();
  const int count = static_cast<int>(exhibits.size());
  // Makes the grid about as tall in proportion as the canvas: 10 exhibits at 9 to 16 give
  // sqrt(5.6), rounded up to 3 columns, and so 4 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count * canvas.x / canvas.y)));
  const int rows = (count + columns - 1) / columns;
  const Vec3 across = engine::kRight * cell;
  // The tilted camera shortens depth by the sine of its pitch. Dividing by it, about 0.8, sets
  // rows 1.25 cells apart on the ground, which look one cell apart.
  const Vec3 down = engine::kForward * -cell / std::sin(glm::radians(kCameraPitch));

  const auto place = [&](int i) {
    const int row = i / columns;
    return across * float(i % columns) + down * float(row);
  };

  for (int i = 0; i < count; ++i) exhibits[i].show(place(i));
  // Asked after the exhibits are shown, since showing one may create the camera.
  if (!engine::Camera::Main()) {
    for (int i = 0; i < count; ++i) {
      AddCaption(exhibits[i].caption, place(i) + down * 0.25f, cell / 12);
    }
    // The half height follows from the width to be covered: 3 columns of 2.6 are 7.8 wide, which
    // at 9 to 16 needs about 6.9.
    AddCamera(across * (columns - 1.0f) / 2.0f + down * (rows - 1.3f) / 2.0f, cell * columns * canvas.y / canvas.x / 2);
  }
}

}  // namespace playtest
