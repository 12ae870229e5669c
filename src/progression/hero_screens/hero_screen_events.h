#pragma once

#include <optional>

#include "progression/heroes/hero.h"

namespace Scripts {

/// The hero to display, which is not yet the selected one.
struct OnHeroSlotClickEvent {
  Scripts::Hero Hero;
};

/// Follows the opening of the upgrade panel.
struct SetHeroUpdateDataPanelEvent {
  Scripts::Hero Hero;
};

/// Rebuilds the hero list, displaying this hero or else the selected one.
struct UpdateCharactersPanel {
  std::optional<Scripts::Hero> Hero;
};

/// The hero list was closed.
struct ReturnToSelectedEvent {};

}  // namespace Scripts
