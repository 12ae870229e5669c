/*
 * Shows one entry with the controls that its functions allow: a button for `run`, a stepper for
 * `write`, and plain text for `read` without `write`.
 */
#include "device/screens/debug_console_row.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace device {

void DebugConsoleRow::Describe(engine::Fields& fields) {
  fields.Required("title", title);
  fields.Required("runButton", runButton);
  fields.Required("readOut", readOut);
  fields.Required("stepper", stepper);
  fields.Required("field", field);
  fields.Action("Run", this, &DebugConsoleRow::Run);
  fields.Action("Adjust", this, &DebugConsoleRow::Adjust);
}

void DebugConsoleRow::Bind(DebugEntry shownEntry) {
  entry = std::move(shownEntry);
  Owner().SetName(entry.displayName);
  title->SetText(entry.displayName);
  runButton->SetActive(bool(entry.run));
  stepper->SetActive(bool(entry.write));
  readOut->Owner().SetActive(entry.read && !entry.write);
  Refresh();
}

void DebugConsoleRow::Adjust(int change) {
  if (const auto typed = engine::ParseInt(field->GetText())) {
    // The change is added to the number in the field, in 64 bits, so that a sum beyond the range
    // of `int` is clamped and does not wrap. With 8 typed, a change of 5 and a maximum of 10, it
    // writes 10.
    entry.write(int(std::clamp<std::int64_t>(std::int64_t(*typed) + change, entry.minimum, entry.maximum)));
  }
  // This also runs when the text is no number, which puts the current value back if the entry can
  // be read.
  Refresh();
}

void DebugConsoleRow::Refresh() {
  if (!entry.read) return;
  readOut->SetText(entry.read());
  field->SetText(entry.read());
}

}  // namespace device
