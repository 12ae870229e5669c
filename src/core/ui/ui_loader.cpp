/*
 * Compares the canvas's height with its width, then loads and instantiates only the layout that
 * fits.
 */
#include "core/ui/ui_loader.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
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
  // A canvas of 1080 by 1920 gives 1.78 and takes `wideUi`; 1536 by 2048 gives 1.33 and takes
  // `squareUi`.
  const std::string& layout = screen.y / screen.x > kSquareLimit ? wideUi : squareUi;
  engine::Instantiate(engine::Assets::Load<engine::Template>(layout)).SetActive(true);
}

}  // namespace Palvanteer
