#include "engine/render/gl/x_failures.h"

#include <X11/Xlib.h>

#include <array>
#include <utility>

namespace engine {
namespace {

// X calls its handler with nothing of ours, so what it needs lives here, and only while failures are kept.
bool isKeeping = false;
XErrorHandler previous = nullptr;
std::string firstFailure;

int Keep(Display* display, XErrorEvent* failure) {
  if (firstFailure.empty()) {
    std::array<char, 256> text{};
    XGetErrorText(display, failure->error_code, text.data(), text.size());
    firstFailure = text.data();
  }
  return 0;
}

}  // namespace

void KeepXFailures() {
  if (std::exchange(isKeeping, true)) return;
  previous = XSetErrorHandler(Keep);
}

std::string StopKeepingXFailures() {
  if (!std::exchange(isKeeping, false)) return {};
  XSetErrorHandler(previous);
  return std::exchange(firstFailure, {});
}

}  // namespace engine
