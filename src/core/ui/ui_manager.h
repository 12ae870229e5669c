#pragma once

#include <string>
#include <vector>

#include "core/game_state/game_state.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_panel.h"
#include "core/ui/ui_screen.h"

namespace Palvanteer {

class FloatingText;

/// Owns the interface: shows the screen that belongs to the game's state, opens and closes panels on request, pauses a
/// run that loses the focus, keeps the menu's badges true, and decides whether a launch begins in the menu or in the
/// first run.
class UIManager : public engine::Component {
 public:
  /// One flag, not a count: closing any panel clears it, even while others stay open.
  static bool IsAnyPanelEnabled();
  static void SetIsAnyPanelEnabled(bool value);
  static void ShowFloatingText(const std::string& text);

  void ShowPanel(const ShowPanelEvent& data);
  void HidePanel(const HidePanelEvent& data);
  /// Goes through each open panel's own `HidePanel`.
  void HideAllPanels();
  void ShowScreen(ScreenType screenType);

  // The tabs and buttons of the layout.
  void OpenWorldsPanel();
  void OpenSEventsPanel();
  void OpenCharactersPanel();
  void OpenTalentsPanel();
  void OpenShopPanel();
  void ShowGems();
  void OnPlayButtonClick();
  void Pause();

  void Describe(engine::Fields& fields) override;

 private:
  static constexpr float kMenuCheckInterval = 60;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;

  void GameStateChange(GameState currentGameState);
  void EnterMenu();
  void StartFirstRun();
  void OpenTab(PanelsType panelType);
  UIPanel* FindPanel(PanelsType panelType) const;
  bool IsOpen(PanelsType panelType) const;

  void CheckNotificationForLocationChallenge();
  void CheckNotificationForOfflineEarningPanel();
  void CheckNotificationForShop();
  void CheckCanUseOfflineEarning();

  /// Left empty, these lists are every screen and every panel below this object.
  std::vector<engine::Ref<UIScreen>> allScreens;
  std::vector<engine::Ref<UIPanel>> allPanels;
  engine::Ref<engine::Object> talentUpgradeAvailable;
  engine::Ref<engine::Object> newItemInInventory;
  engine::Ref<engine::Object> mapChallengeCompleted;
  engine::Ref<engine::Object> chestChallengeCompleted;
  engine::Ref<engine::Object> offlineNotify;
  engine::Ref<engine::Object> fuseIsReady;
  engine::Ref<engine::Object> shopNotification;
  engine::Ref<engine::Object> offlineEarningsButton;
  engine::Ref<FloatingText> floatingText;
  float timer = kMenuCheckInterval;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::UIManager;
}  // namespace Scripts
