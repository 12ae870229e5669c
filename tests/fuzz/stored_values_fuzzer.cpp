/*
 * Stores the input as a save file and loads it as several types, then takes it through a snapshot.
 * LoadAs uses one key for every type, so each call replaces the file of the one before. Nothing
 * here catches exceptions, so unreadable text has to be handled by the loader.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/save_file.h"
#include "engine/storage/snapshot.h"
#include "fuzz/fuzz.h"

namespace {

// Joins an enum list, a vector, a date and an optional, which are read in different ways.
struct Progress {
  enum class Kind { Sword, Ring };

  void Describe(engine::Fields& fields) {
    fields("kinds", kinds);
    fields("place", place);
    fields("since", since);
    fields("count", count);
  }

  std::vector<Kind> kinds;
  engine::Vec2 place{0};
  engine::DateTime since;
  std::optional<int> count;
};

/// Whatever is read can be saved and read again.
template <class T>
void LoadAs(const std::string& input) {
  engine::DataFolder::Write("saves/key.json", input);
  engine::DataFolder::Emptied()();
  engine::SaveFile::Save("key", engine::SaveFile::Load<T>("key"));
  engine::DataFolder::Emptied()();
  engine::SaveFile::Load<T>("key");
  Check(engine::SaveFile::KeyExists("key"));
}

}  // namespace

void Fuzz(const std::string& input) {
  LoadAs<bool>(input);
  LoadAs<int>(input);
  LoadAs<float>(input);
  LoadAs<std::string>(input);
  LoadAs<engine::DateTime>(input);
  LoadAs<std::vector<Progress>>(input);

  engine::Snapshot::Parse(input);
  // An absent file must stay distinct from an empty one, so nullopt has to survive the text form
  // too.
  const engine::Snapshot snapshot{{{"file", input}, {"gone", std::nullopt}}};
  Check(engine::Snapshot::Parse(snapshot.ToText()).value().files == snapshot.files);
}
