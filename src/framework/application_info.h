#pragma once

#include <string>

namespace Brimsel {

/// Who is playing what, as the publisher's services want to know it.
class ApplicationInfo {
 public:
  static const std::string& Udid();
  static std::string Version();
  static std::string BundleId() { return "com.brimsel.hollowspire"; }
  static std::string ProductName() { return "Hollow Spire"; }
};

}  // namespace Brimsel
