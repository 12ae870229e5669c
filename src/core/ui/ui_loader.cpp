#include "core/ui/ui_loader.h"

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"

namespace Palvanteer {

/// The greatest height, in widths, that still counts as square.
constexpr float kSquareLimit = 1.7f;

void UILoader::Describe(engine::Fields& fields) {
  fields.Required("wideUi", wideUi);
  fields.Required("squareUi", squareUi);
}

void UILoader::OnCreate() {
  const engine::Vec2 screen = engine::Graphics::CanvasSize();
  engine::Instantiate(screen.y / screen.x > kSquareLimit ? *wideUi : *squareUi).SetActive(true);
}

}  // namespace Palvanteer
