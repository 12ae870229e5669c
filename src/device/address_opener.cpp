/*
 * Checks an address against a short list of schemes and passes it to the listeners of a shared
 * hook, one of which can be a starter for xdg-open.
 */
#include "device/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "engine/scene/log.h"
#include "engine/scene/state.h"

namespace device {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "mailto:", "market://"};

struct AddressOpenerState {
  engine::Hook<const std::string&> opened;
};

void RunDesktopOpener(std::string address) {
  std::string program = "xdg-open";
  // The call wants mutable pointers with a null at the end, hence the local strings. No shell
  // takes part, so the address arrives as one argument whatever characters it holds.
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    engine::Log::Warning("Cannot run {}: {}", program, std::strerror(error));
    return;
  }
  // The opener may live as long as the browser that it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void AddressOpener::Open(const std::string& address) {
  // Compared letter by letter, so a scheme in capitals does not match and ends in the warning.
  if (std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); })) {
    Opened()(address);
  } else if (!address.empty()) {
    engine::Log::Warning("Not an address that can be opened: {}", address);
  }
}

engine::Hook<const std::string&>& AddressOpener::Opened() { return engine::State<AddressOpenerState>().opened; }

void AddressOpener::UseDesktop() { Opened().Add(RunDesktopOpener); }

}  // namespace device
