/*
 * Translates SDL events into the engine's own input events and posts them. Mouse positions are
 * converted from the window to the canvas on the way, and key codes are mapped to `Key`, with
 * unknown ones dropped. Nothing is kept between calls.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <array>
#include <memory>

#include "engine/input/input.h"
#include "engine/render/display.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Both Enter keys map to the same `Key`, so the game cannot tell them apart.
constexpr std::array<std::pair<SDL_Keycode, Key>, 15> kNamedKeys{{
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_F1, Key::F1},
}};

Key KeyOf(SDL_Keycode code) {
  // Letters run without gaps in SDL's codes and in `Key`, so an offset is enough: SDLK_c lies 2
  // after SDLK_a and gives `Key::C`. The enumerators must keep their order.
  if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
  for (const auto& [known, key] : kNamedKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

void PostKey(Key key, bool isDown) {
  if (key != Key::None) Input::Post({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

void PostClipboard() {
  // SDL hands over ownership of the text, which has to be freed with `SDL_free`.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  if (text) Input::Post({.kind = Kind::Text, .text = text.get()});
}

}  // namespace

void PostSdlInput(const SDL_Event& event, const Display& display) {
  const auto onCanvas = [&](int x, int y) { return display.WindowToCanvas(Vec2(x, y)); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
      // The right button travels as a key; of the other buttons only the left one moves on as a
      // pointer.
      if (event.button.button == SDL_BUTTON_RIGHT) PostKey(Key::RightButton, isDown);
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Post({isDown ? Kind::PointerDown : Kind::PointerUp, onCanvas(event.button.x, event.button.y)});
      break;
    }
    case SDL_MOUSEMOTION: Input::Post({Kind::PointerMove, onCanvas(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
      // Both axes share one number: scrolling to the right counts like scrolling towards the
      // player, so a notch to the right gives -1.
      Input::Post(
          {Kind::Wheel, onCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PostKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      // The V itself is posted first; the clipboard then follows as a text event, just as typed
      // characters do.
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        PostClipboard();
      }
      break;
    case SDL_TEXTINPUT: Input::Post({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_WINDOWEVENT:
      // Whatever is held is let go along with the focus, and without a click.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post({Kind::ReleaseAll});
      break;
    default: break;
  }
}

}  // namespace engine
