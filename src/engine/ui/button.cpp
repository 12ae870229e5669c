/*
 * Animates a press without any update per frame: the pointer events only note `isHeld` and the
 * time of the change, and `Restyle` works out the scale from the real time since then. Real time
 * keeps the animation running while the game's time stands still.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.18f;

struct ButtonSounds {
  Hook<Sound&> sounded;
};

}  // namespace

Hook<Sound&>& Button::Sounded() { return State<ButtonSounds>().sounded; }

bool Button::Calls(std::string_view action) const { return std::ranges::count(onClick, action, &Call::ActionName) > 0; }

void Button::Describe(Fields& fields) {
  fields("onClick", onClick);
  fields("sound", sound);
  fields("interactable", interactable);
  fields("greysOut", greysOut);
  fields("pressedScale", pressedScale);
}

void Button::Restyle(Look& look) const {
  if (!interactable && greysOut) look.grey = 1;
  const float progress =
      std::min(float(Time::RealSinceStart() - changedAt) / (isHeld ? kSinkSeconds : kRiseSeconds), 1.0f);
  // Depth is 0 at rest and 1 when fully sunk; with a `pressedScale` of 0.93, a depth of 0.5 scales
  // by 0.965. `OutBack` runs past 1 before it settles, so depth dips below 0 and the button swells
  // briefly.
  const float depth = isHeld ? Eased(Ease::OutQuad, progress) : 1 - Eased(Ease::OutBack, progress);
  look.scale *= 1 + (pressedScale - 1) * depth;
}

void Button::OnPointerDown() {
  if (!interactable) return;
  isHeld = true;
  changedAt = Time::RealSinceStart();
}

void Button::OnPointerUp() {
  // Only a press that was taken starts the rise. Interactability is not asked, so a button
  // switched off while held still comes up.
  if (std::exchange(isHeld, false)) changedAt = Time::RealSinceStart();
}

void Button::OnClick() {
  if (!interactable) return;
  if (sound) Sounded()(*sound);
  Raise(onClick, clicked);
}

}  // namespace engine
