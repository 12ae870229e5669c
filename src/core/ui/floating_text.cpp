/*
 * Runs one flight at a time, from the position recorded at creation, so a message interrupted
 * halfway does not shift the next one.
 */
#include "core/ui/floating_text.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/group.h"
#include "engine/ui/widget.h"

namespace Palvanteer {

/// The share of the flight that the fade takes, at its end.
constexpr float kFadeShare = 0.3f;

void FloatingText::Describe(engine::Fields& fields) {
  fields.Required("uiText", uiText);
  fields("seconds", seconds);
  fields("rise", rise);
}

void FloatingText::OnCreate() { home = Owner().Require<engine::Widget>().AnchoredPosition(); }

void FloatingText::ShowText(const std::string& text) {
  uiText->SetText(text);
  // Two routines would otherwise move and fade the same widget.
  uiAnimation.Stop();
  uiAnimation = StartRoutine(Float());
}

void FloatingText::Close() {
  uiText->SetText({});
  Owner().SetActive(false);
}

engine::Routine FloatingText::Float() {
  auto& widget = Owner().Require<engine::Widget>();
  auto& group = Owner().Require<engine::Group>();
  for (float left = 1; left > 0; left -= engine::Time::UnscaledDelta() / seconds) {
    // `left` falls from 1 to 0, so the rise slows towards its end: with a rise of 140, half time
    // gives 140 * (1 - 0.25) = 105.
    widget.SetAnchoredPosition(home + engine::Vec2{0, rise * (1 - left * left)});
    group.SetAlpha(std::min(left / kFadeShare, 1.0f));
    co_await engine::NextFrame{};
  }
  // The last pass of the loop still had some time left, and so an alpha above 0.
  group.SetAlpha(0);
}

}  // namespace Palvanteer
