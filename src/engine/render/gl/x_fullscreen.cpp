#include "engine/render/gl/x_fullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace engine {

void MarkXFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  ::Display* display = info.info.x11.display;
  Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeReplace, reinterpret_cast<unsigned char*>(&fullscreen), 1);
  // SDL reads any change of that state on a window that is not shown as its being minimised; the player did nothing.
  XSync(display, False);
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
}

}  // namespace engine
