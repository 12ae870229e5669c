/*
 * Counts down in a routine that starts with the card, while closing is a separate path that fires
 * only `closed`.
 */
#include "device/screens/ad_card.h"

#include <cmath>

#include "device/screens/overlay.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace device {

void AdCard::Close() {
  // A second press while the card is being removed must not fire `closed` again.
  if (Owner().IsDoomed()) return;
  CloseOverlay(Owner());
  closed();
}

void AdCard::Describe(engine::Fields& fields) {
  fields("seconds", seconds);
  fields.Required("counter", counter);
  fields.Required("progress", progress);
  fields.Required("whilePlaying", whilePlaying);
  fields.Required("whenFinished", whenFinished);
  fields.Action("Close", this, &AdCard::Close);
}

engine::Routine AdCard::CountDown() {
  float left = seconds;
  do {
    // Rounding up keeps 0 off the counter: with 3 seconds, 2.1 left shows 3 with the bar at 0.3,
    // and 0.4 left shows 1.
    counter->SetText(std::to_string(int(std::ceil(left))));
    progress->SetFill(1 - left / seconds);
    co_await engine::NextFrame{};
    left -= engine::Time::UnscaledDelta();
  } while (left > 0);
  // The last pass ran with time left, so the bar was not yet full.
  progress->SetFill(1);
  whilePlaying->SetActive(false);
  whenFinished->SetActive(true);
  finished();
}

}  // namespace device
