/*
 * Treats every plugin as installed until `Uninstall` records its name, and hands messages to a
 * queue instead of calling the receiver directly.
 */
#include "device/plugins.h"

#include <fmt/core.h>

#include <set>

#include "engine/scene/main_thread_queue.h"

namespace device {
namespace {

struct PluginsState {
  // `std::less<>` lets a `string_view` be looked up without building a string.
  std::set<std::string, std::less<>> missing;
};

}  // namespace

// This only records the name: a later `Find` returns null, but a pointer handed out before is not
// touched.
void Plugins::Uninstall(std::string_view name) { engine::State<PluginsState>().missing.emplace(name); }

void Plugins::SendMessage(std::string action, std::string argument) {
  engine::State<engine::MainThreadQueue>().PostMessage(kReceiverName, std::move(action), std::move(argument));
}

bool Plugins::IsInstalled(std::string_view name) { return !engine::State<PluginsState>().missing.contains(name); }

void Plugins::ThrowMissing(std::string_view name) { throw std::runtime_error(fmt::format("no plugin {}", name)); }

}  // namespace device
