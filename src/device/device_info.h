#pragma once

#include <string>

namespace device {

/// The language that the desktop is set to.
struct Locale {
  /// Its English name, such as "French"; empty for a language that phones have no name for.
  std::string languageName;
  /// "fr"
  std::string language;

  /// Reads a name such as "fr_CA.UTF-8".
  static Locale FromName(const std::string& name);
};

/// What the game may know of the machine that it runs on.
class DeviceInfo {
 public:
  /// 16 hexadecimal digits, made up at the first launch and kept with the player's data.
  static std::string Id();
  static std::string Model();
  /// In the form that the phone platform gives, with the real system in the brackets.
  static std::string OperatingSystem();

  static const Locale& CurrentLocale();
  static void SetLocale(Locale locale);

  /// Whether any network interface but the loopback is up, unless `SetHasNetwork` has said otherwise.
  static bool HasNetwork();
  static void SetHasNetwork(bool hasNetwork);
};

}  // namespace device
