#pragma once

#include <string_view>

namespace engine {

class Application;
class Display;

/// Logged after the first frame, for whoever times the launch.
inline constexpr std::string_view kFirstPictureNotice = "The first picture is on screen";

/// Runs a started application at its target frame rate, sleeping between frames, until the window is closed or the
/// process is told to end. Leaving the window takes the focus away, and minimising it pauses; time runs on through
/// both.
void RunInWindow(Application& application, Display& display);

}  // namespace engine
