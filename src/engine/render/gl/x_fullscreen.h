#pragma once

struct SDL_Window;

namespace engine {

/// Marks a window that is not shown yet as filling the screen, so that an X window manager shows it so at once: asked
/// after it is shown, the manager first frames and places it, and those frames stay on the screen until a picture
/// covers them. SDL counts the window as minimised until it is shown. Does nothing to a window that is no X window.
void MarkXFullscreen(SDL_Window* window);

}  // namespace engine
