#pragma once

#include <string>
#include <vector>

#include "device/screens/debug_entry.h"
#include "engine/assets/template.h"

namespace engine {
class TextInput;
}

namespace device {

/// The developers' console: a list of entries by category, above the game and behind an entry code. The code is a
/// setting of its template, and is asked for once in each launch.
class DebugConsole : public engine::Component {
 public:
  /// Makes the console, hidden. Later calls change nothing.
  static void Initialize(const std::vector<DebugEntry>& entries);
  static bool IsInitialized();
  /// The values are read anew each time that it is shown.
  static void ShowPanel(bool requiresEntryCode);
  static void HidePanel();

  void Describe(engine::Fields& fields) override;

 private:
  void AddEntries(const std::vector<DebugEntry>& entries);
  void ShowLock(bool isLocked);
  void Unlock();
  void Close() { Owner().SetActive(false); }

  std::string entryCode;
  engine::Ref<engine::Object> lock;
  engine::Ref<engine::TextInput> codeField;
  engine::Ref<engine::Object> wrongCodeNote;
  engine::Ref<engine::Object> options;
  /// The parent of the rows.
  engine::Ref<engine::Object> list;
  engine::Ref<engine::Template> categoryTemplate;
  engine::Ref<engine::Template> rowTemplate;

  bool isUnlocked = false;
};

}  // namespace device
