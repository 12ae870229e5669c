#include "engine/render/message_box.h"

#include <SDL.h>

#include <sstream>

namespace engine {
namespace {

/// The desktop's plainest box neither wraps nor scrolls, so a long reason is broken into lines between its words.
constexpr std::size_t kLineLength = 64;

std::string Wrapped(const std::string& text) {
  std::istringstream words(text);
  std::string wrapped;
  std::size_t lineLength = 0;
  for (std::string word; words >> word;) {
    if (lineLength > 0 && lineLength + 1 + word.size() > kLineLength) {
      wrapped += '\n';
      lineLength = 0;
    } else if (lineLength > 0) {
      wrapped += ' ';
      ++lineLength;
    }
    wrapped += word;
    lineLength += word.size();
  }
  return wrapped;
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr);
}

}  // namespace engine
