/*
 * Gives the debug console its entries at start in a debug build, and offers two actions that open
 * the console and the debug settings panel.
 */
#include "debug/debug_button.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "debug/debug_options.h"
#include "device/screens/debug_console.h"
#include "engine/assets/fields.h"
#include "framework/global_context.h"

namespace Scripts {

void DebugButton::Describe(engine::Fields& fields) {
  fields.Action("ShowDebugMenu", this, &DebugButton::ShowDebugMenu);
  fields.Action("ShowDebugSettings", this, &DebugButton::ShowDebugSettings);
}

void DebugButton::OnStart() {
  if (Brimsel::GlobalContext::Environment().IsDebugBuild()) {
    // The entries refer to the options they come from, so those live in engine state and not in a
    // local.
    device::DebugConsole::Initialize(engine::State<DebugOptions>().Entries());
  } else {
    Owner().SetActive(false);
  }
}

void DebugButton::ShowDebugMenu() { device::DebugConsole::ShowPanel(true); }

void DebugButton::ShowDebugSettings() { PubSubManager::Publish(ShowPanelEvent{PanelsType::DebugSettingsPanel, {}}); }

}  // namespace Scripts
