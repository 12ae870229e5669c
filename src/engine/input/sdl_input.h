#pragma once

union SDL_Event;

namespace engine {

class Display;

/// Posts to `Input` what a window's event says of the keys and the mouse; any other event is ignored.
void PostSdlInput(const SDL_Event& event, const Display& display);

}  // namespace engine
