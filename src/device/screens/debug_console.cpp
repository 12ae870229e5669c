/*
 * Manages a single console held in engine state. `Initialize` must come before `ShowPanel`, which
 * takes the console as given, while `HidePanel` accepts that there is none. `ShowLock` swaps
 * between the lock and the options, and `isUnlocked` remembers a right code for as long as the
 * console lives.
 */
#include "device/screens/debug_console.h"

#include "device/screens/debug_console_row.h"
#include "device/screens/overlay.h"
#include "engine/assets/fields.h"
#include "engine/scene/state.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace device {
namespace {

struct DebugConsoleState {
  engine::Ref<DebugConsole> console;
};

engine::Ref<DebugConsole>& Console() { return engine::State<DebugConsoleState>().console; }

}  // namespace

void DebugConsole::Initialize(const std::vector<DebugEntry>& entries) {
  if (IsInitialized()) return;
  Console() = ShowOverlay("Debug Console").Require<DebugConsole>();
  Console()->AddEntries(entries);
}

bool DebugConsole::IsInitialized() { return bool(Console()); }

void DebugConsole::ShowPanel(bool requiresEntryCode) {
  DebugConsole& console = *Console();
  // Opening without a code does not set `isUnlocked`, so a later call that requires one still
  // asks.
  console.ShowLock(requiresEntryCode && !console.isUnlocked);
  console.Owner().SetActive(true);
}

void DebugConsole::HidePanel() {
  if (IsInitialized()) Console()->Close();
}

void DebugConsole::Describe(engine::Fields& fields) {
  fields.Required("entryCode", entryCode);
  fields.Required("lock", lock);
  fields.Required("codeField", codeField);
  fields.Required("wrongCodeNote", wrongCodeNote);
  fields.Required("options", options);
  fields.Required("list", list);
  fields.Required("categoryTemplate", categoryTemplate);
  fields.Required("rowTemplate", rowTemplate);
  fields.Action("Unlock", this, &DebugConsole::Unlock);
  fields.Action("Close", this, &DebugConsole::Close);
}

void DebugConsole::AddEntries(const std::vector<DebugEntry>& entries) {
  std::string category;
  for (const DebugEntry& entry : entries) {
    // The exchange returns the previous category, so a heading is made wherever it changes.
    // Entries must come grouped: A, A, B, A gives three headings. Entries at the start with an
    // empty category get none.
    if (std::exchange(category, entry.category) != entry.category) {
      engine::Instantiate(*categoryTemplate, list.Get()).GetInChildren<engine::Text>()->SetText(category);
    }
    engine::Instantiate(*rowTemplate, list.Get()).Require<DebugConsoleRow>().Bind(entry);
  }
}

void DebugConsole::ShowLock(bool isLocked) {
  lock->SetActive(isLocked);
  options->SetActive(!isLocked);
  wrongCodeNote->SetActive(false);
  codeField->SetText({});
}

void DebugConsole::Unlock() {
  isUnlocked = codeField->GetText() == entryCode;
  // This hides the note and empties the field, so the note for a wrong code has to be set after
  // it.
  ShowLock(!isUnlocked);
  wrongCodeNote->SetActive(!isUnlocked);
}

}  // namespace device
