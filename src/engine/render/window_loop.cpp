#include "engine/render/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/sdl_input.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

std::chrono::nanoseconds FrameLength() {
  return std::chrono::nanoseconds(std::chrono::seconds(1)) / Graphics::TargetFrameRate();
}

void OnWindowEvent(const SDL_WindowEvent& event, Application& application, Display& display) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: application.SetPaused(false); break;
    default: break;
  }
  display.Invalidate();
}

/// False once the program is to end. SDL reports SIGINT and SIGTERM as it does a closed window.
bool HandleEvents(Application& application, Display& display) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window, application, display);
    PostSdlInput(event, display);
  }
  return true;
}

}  // namespace

void RunInWindow(Application& application, Display& display) {
  application.drawing.Add([&display] { Guarded("Drawing", [&] { display.Draw(); }); });
  auto due = SteadyClock::now();
  auto previous = due - FrameLength();
  bool isShown = false;
  while (HandleEvents(application, display)) {
    Graphics::KeepsScreenAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    application.RunFrame(std::chrono::duration<float>(due - previous).count());
    if (!isShown && display.HasShown()) Log::Info("{}", kFirstPictureNotice);
    isShown = display.HasShown();
    // Frames are measured by when they were due, not by when the sleep happened to end, so that motion is even.
    previous = due;
    due = std::max(due + FrameLength(), SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
  application.Quit();
}

}  // namespace engine
