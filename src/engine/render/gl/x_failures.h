#pragma once

#include <string>

namespace engine {

/// On a request that fails, X ends the program with lines of its own, and SDL makes some that may fail while it looks
/// for a GL driver. Between these two calls a failure is kept instead, for the one line of ours that tells of it.
/// Only the thread that opens the window may call them.
void KeepXFailures();
/// Gives back the first failure since `KeepXFailures`, or nothing. Does nothing when they are not being kept.
std::string StopKeepingXFailures();

}  // namespace engine
