/*
 * Builds a completed purchase event from the input for both platforms; an accepted reply must give
 * a finite price and a printable event.
 */
#include "fuzz/fuzz.h"
#include "services/purchases/on_iap_event.h"

void Fuzz(const std::string& input) {
  for (const Brimsel::Platform platform : {Brimsel::Platform::Android, Brimsel::Platform::iOS}) {
    try {
      const Brimsel::OnIapEvent event(input, Brimsel::IapState::Completed, platform);
      Check(std::isfinite(event.price) && !event.ToString().empty());
    } catch (const std::runtime_error&) {
      // A refusal on one platform says nothing about the other.
      continue;
    }
  }
}
