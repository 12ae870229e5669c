/*
 * Stands in for sharing by checking that the file can be read from the data folder and noting its
 * path and text in a sink. Images and videos take the same path and differ just in the message
 * that carries the result back.
 */
#include "device/share_plugin.h"

#include <fmt/core.h>

#include "device/plugins.h"
#include "device/sink.h"
#include "engine/storage/data_folder.h"

namespace device {
namespace {

void Share(const char* answer, const std::string& text, const std::string& path) {
  const bool exists = !path.empty() && engine::DataFolder::Read(path);
  if (exists) Sink("sharing").Write(fmt::format("{}: {}", path, text));
  // Sent for a file that was not found too, so that the caller hears of the failure. Doubled
  // braces are fmt's escape for single ones.
  Plugins::SendMessage(answer, fmt::format(R"({{"Method":"file","Completed":{}}})", exists));
}

}  // namespace

std::string SharePlugin::GetInternalScreenshotDirectoryPath() const { return engine::DataFolder::PathOf("pictures"); }

void SharePlugin::ShareImage(const std::string& message, const std::string& subject, const std::string& path) const {
  Share("OnShareScreenComplete", subject + message, path);
}

void SharePlugin::ShareVideo(const std::string& message, const std::string& subject, const std::string& path) const {
  Share("OnShareVideoComplete", subject + message, path);
}

}  // namespace device
