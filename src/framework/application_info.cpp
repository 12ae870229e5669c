#include "framework/application_info.h"

#include "device/device_info.h"
#include "engine/scene/state.h"

namespace Brimsel {
namespace {

struct ApplicationInfoState {
  std::string cachedUdid = device::DeviceInfo::Id();
};

}  // namespace

const std::string& ApplicationInfo::Udid() { return engine::State<ApplicationInfoState>().cachedUdid; }

std::string ApplicationInfo::Version() { return HOLLOW_SPIRE_VERSION; }

}  // namespace Brimsel
