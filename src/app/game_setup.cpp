/*
 * Gathers the game's content folder, type registrations, start-up hooks and first scene into the
 * one value from which an engine application is built.
 */
#include "app/game_setup.h"

#include "app/system_managers.h"
#include "app/types/game_types.h"
#include "core/start_up/graphics_manager.h"
#include "engine/assets/content_folder.h"
#include "services/start_publisher_services.h"

namespace Scripts {

// The folder is taken by value and moved on. Designated initializers must keep the order in which
// Setup declares its members.
engine::Setup GameSetup(std::string dataFolder) {
  return {
      .assetFolders = {engine::FindContentFolder("../share/hollow-spire/assets", HOLLOW_SPIRE_ASSETS)},
      .dataFolder = std::move(dataFolder),
      .isDevelopmentBuild = HOLLOW_SPIRE_DEVELOPMENT,
      .types = {AddDeviceTypes, AddFrameworkTypes, AddCoreTypes, AddServicesTypes, AddProgressionTypes, AddWorldTypes,
                AddHeroTypes, AddScreensTypes, AddShopTypes, AddDebugTypes},
      .startUpHooks = {Brimsel::StartPublisherServices, StartSystemManagers, Palvanteer::GraphicsManager::Initialize},
      .scene = "Game",
  };
}

}  // namespace Scripts
