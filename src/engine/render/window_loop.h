#pragma once

namespace engine {

class Application;
class Display;

/// Runs a started application at its target frame rate, sleeping between frames, until the window is closed or the
/// process is told to end. Leaving the window takes the focus away, and minimising it pauses; time runs on through
/// both.
void RunInWindow(Application& application, Display& display);

}  // namespace engine
