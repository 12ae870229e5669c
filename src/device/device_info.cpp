/*
 * Answers questions about the machine from preferences, the environment and system calls.
 * `DeviceInfoState` holds the locale, read from the environment at first use unless `SetLocale`
 * came first, and an optional network answer that, once set, replaces the real check.
 */
#include "device/device_info.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <optional>
#include <random>

#include "engine/scene/state.h"
#include "engine/storage/preferences.h"

namespace device {
namespace {

constexpr std::string_view kIdKey = "Device_ID";

struct DeviceInfoState {
  std::optional<Locale> locale;
  std::optional<bool> hasNetwork;
};

DeviceInfoState& Self() { return engine::State<DeviceInfoState>(); }

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

std::string DesktopLocaleName() {
  // The variables are tried in the POSIX order of precedence, and an empty one counts as unset:
  // with only LC_ALL="" and LANG="fr_CA.UTF-8" given, the latter is used.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return "C";
}

}  // namespace

std::string DeviceInfo::Id() {
  if (engine::Preferences::GetString(kIdKey).empty()) {
    std::random_device chance;
    // Each draw fills 8 digits, padded with zeros, so the id keeps its length: 0x2a is written
    // "0000002a".
    engine::Preferences::SetString(kIdKey, fmt::format("{:08x}{:08x}", chance(), chance()));
  }
  return engine::Preferences::GetString(kIdKey);
}

std::string DeviceInfo::Model() { return fmt::format("Desktop {}", SystemNames().machine); }

std::string DeviceInfo::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("Android OS 10 / API-29 ({} {})", names.sysname, names.release);
}

const Locale& DeviceInfo::CurrentLocale() {
  if (!Self().locale) SetLocale(Locale::FromName(DesktopLocaleName()));
  return *Self().locale;
}

void DeviceInfo::SetLocale(Locale locale) { Self().locale = std::move(locale); }

bool DeviceInfo::HasNetwork() {
  if (Self().hasNetwork) return *Self().hasNetwork;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isConnected = false;
  for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
    // The mask keeps two flags, and the comparison holds only when the first is set and the second
    // is not. A running loopback interface has both and does not match.
    isConnected |= (one->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return isConnected;
}

void DeviceInfo::SetHasNetwork(bool hasNetwork) { Self().hasNetwork = hasNetwork; }

}  // namespace device
