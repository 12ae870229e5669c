#include "app/system_managers.h"

#include "core/events/pub_sub_manager.h"
#include "core/start_up/template_manager.h"

namespace Scripts {
namespace {

template <class... Managers>
constexpr Palvanteer::SystemManager kManagers[] = {Palvanteer::SystemManager::Of<Managers>()...};

}  // namespace

// The order is the order in which they hear of events. The energy manager needs the time away, so it follows the
// offline manager; it and the shop schedule notifications after the notifications manager has cancelled the old ones;
// and the run reacts to a cleared room before the location moves on.
void StartSystemManagers() {
  // clang-format off
  TemplateManager::Initialize(kManagers<
      PubSubManager
  >);
  // clang-format on
}

}  // namespace Scripts
