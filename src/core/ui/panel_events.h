#pragma once

#include <any>

#include "core/ui/panels_type.h"

namespace Palvanteer {

/// Opens a panel, unless it is open already.
struct ShowPanelEvent {
  PanelsType PanelType{};
  /// Whatever the publisher and the panel have agreed on; may be empty.
  std::any SubData;
};

struct HidePanelEvent {
  PanelsType PanelType{};
};

struct HideAllPanelsEvent {};

/// Asks the scrolling panels to show a page: 0 is the shop's top, 1 its gems, 2 the bag's top.
struct ScrollingPanelEvent {
  int Index = 0;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::HideAllPanelsEvent;
using Palvanteer::HidePanelEvent;
using Palvanteer::ScrollingPanelEvent;
using Palvanteer::ShowPanelEvent;
}  // namespace Scripts
