/*
 * Files new failures and passes the stored ones on in a chain: `SendQueuedLogs` sends the front
 * one, and `OnSendCrashLogFinished` removes it and sends the next until the queue is empty. The
 * queue is saved after each change, so unsent descriptions are there again at the next launch.
 */
#include "device/crash_logger_plugin.h"

#include <algorithm>

#include "device/plugins.h"
#include "device/sink.h"
#include "engine/scene/log.h"
#include "engine/storage/save_file.h"

namespace device {
namespace {

constexpr std::string_view kQueueKey = "Device_CRASH_QUEUE";
constexpr std::size_t kMaxQueued = 20;
constexpr std::size_t kMaxDescriptionBytes = 2000;

}  // namespace

CrashLoggerPlugin::CrashLoggerPlugin() : queue(engine::SaveFile::Load<std::vector<std::string>>(kQueueKey)) {
  engine::Log::Failures().Add(this, &CrashLoggerPlugin::Collect);
}

void CrashLoggerPlugin::SendQueuedLogs() const {
  if (!queue.empty()) Plugins::SendMessage("OnSendCrashLog", queue.front());
}

void CrashLoggerPlugin::OnSendCrashLogFinished() {
  if (queue.empty()) return;
  queue.erase(queue.begin());
  engine::SaveFile::Save(kQueueKey, queue);
  SendQueuedLogs();
}

void CrashLoggerPlugin::Collect(std::string_view description) {
  // Cutting comes before the search, since the queue holds cut descriptions and a long one would
  // otherwise never match its own copy.
  description = description.substr(0, kMaxDescriptionBytes);
  // A failure tends to come again in every frame.
  if (std::ranges::find(queue, description) != queue.end()) return;
  Sink("crashes").Write(description);
  // With 20 waiting, a new failure still reaches the sink but is not queued.
  if (queue.size() >= kMaxQueued) return;
  queue.emplace_back(description);
  engine::SaveFile::Save(kQueueKey, queue);
}

}  // namespace device
