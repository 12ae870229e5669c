#include "services/start_publisher_services.h"

#include "framework/files/file_helper.h"
#include "services/platform_bridge.h"

namespace Brimsel {

void StartPublisherServices() {
  PlatformBridge::BeforeSceneLoad();
  FileHelper::BeforeSceneLoad();
}

}  // namespace Brimsel
