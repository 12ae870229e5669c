/*
 * Names the panels for the events that open and close them; `UIManager` looks a panel up by its
 * value here.
 */
#pragma once

namespace Palvanteer {

/// The kinds of panel. A layout holds at most one panel of each.
enum class PanelsType {
  // This is value 0, so it is also what an event holds when its publisher names no panel. The
  // values follow from position: an entry put in the middle renumbers those after it.
  Default,
  Main,
  Locations,
  LocationsPreviewPanel,
  Offline,
  Settings,
  Shop,
  Characters,
  ItemOverview,
  ItemMerge,
  Talents,
  ChoseAbilityLevelUp,
  Pause,
  RevivePanel,
  InfoPanel,
  EnergyRestore,
  LocationLosePanel,
  GameLevelUpPanel,
  LocationRewardPanel,
  ResumeProgressPanel,
  NotEnoughCurrencyPanel,
  Fuse,
  MaterialPreviewPanel,
  CharacterLevelingPanel,
  HeroUpdatePanel,
  OfflineEarningPanel,
  DivideItemPreviewPanel,
  GetCoinsPreviewPanel,
  ItemAfterFusePanel,
  QuestionPanel,
  DebugSettingsPanel,
  Events,
  ChoseAbilityDevil,
  ChoseAbilityAngel,
  ChoseAbilityWheel,
  ChoseShadowTraderScroll,
  OpenChestPanel,
  OpenEpicChestPanel,
  RateMePopupPanel,
  ChapterClearedPanel,
  SupportPanel,
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::PanelsType;
}  // namespace Scripts
