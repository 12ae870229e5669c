#pragma once

#include <string>

namespace device {

/// The share sheet. A file counts as shared when it lies in the data folder; the sink "sharing" says where.
class SharePlugin {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.utils.ShareUtils";

  std::string GetInternalScreenshotDirectoryPath() const;
  void ShareImage(const std::string& message, const std::string& subject, const std::string& path) const;
  void ShareVideo(const std::string& message, const std::string& subject, const std::string& path) const;
};

}  // namespace device
