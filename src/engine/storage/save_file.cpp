/*
 * Keeps each saved value in a file of its own, and remembers by key what was read or stored.
 * `Find` goes to the data folder only for a key that it does not remember; the other methods keep
 * that memory in step with the files.
 */
#include "engine/storage/save_file.h"

#include <map>
#include <set>

#include "engine/assets/json.h"
#include "engine/net/http.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

/// A file is an object with this one member, so that a number which was cut short does not pass for a smaller one.
constexpr std::string_view kValue = "value";

struct SaveFileState {
  SaveFileState() {
    DataFolder::Emptied().Add([this] { values.clear(); });
  }

  // An empty optional means that the key is known to have no value, so its file is not looked for
  // again.
  std::map<std::string, std::optional<Node>, std::less<>> values;
  /// The keys whose number has been brought within its bounds, each told once.
  std::set<std::string, std::less<>> outside;
};

auto& Values() { return State<SaveFileState>().values; }

std::string FileOf(std::string_view key) { return fmt::format("saves/{}.json", Http::Escape(key)); }

std::optional<Node> ReadFile(std::string_view key) {
  // Filled by the check as it parses, which spares a second parse; the return below relies on the
  // check having accepted the contents.
  std::optional<Node> document;
  const auto isSound = [&](const std::string& text) {
    document = Json::TryParse(text);
    return document && document->IsMap() && document->Find(kValue);
  };
  if (!DataFolder::Read(FileOf(key), isSound)) return std::nullopt;
  return std::move(*document->Find(kValue));
}

}  // namespace

void SaveFile::Delete(std::string_view key) {
  if (!Find(key)) return;
  DataFolder::Remove(FileOf(key));
  // Emptied rather than erased, so that the next `Find` answers null without reading.
  Values()[std::string(key)].reset();
}

void SaveFile::Store(std::string_view key, Node value) {
  Node document;
  Node& stored = document.Set(kValue, std::move(value));
  try {
    DataFolder::Write(FileOf(key), Json::Write(document));
    // Comes after the write: if that throws a `ContentError`, the remembered value stays the old
    // one.
    Values()[std::string(key)] = std::move(stored);
  } catch (const ContentError& error) {
    Log::Error("Cannot save {}: {}", key, error.what());
  }
}

const Node* SaveFile::Find(std::string_view key) {
  auto found = Values().find(key);
  if (found == Values().end()) found = Values().emplace(key, ReadFile(key)).first;
  // Entries of a map do not move, so looking up other keys leaves this pointer valid; deleting or
  // rejecting this key does not.
  return found->second ? &*found->second : nullptr;
}

void SaveFile::WarnOutside(std::string_view key, const std::array<std::string, 4>& numbers) {
  if (!State<SaveFileState>().outside.emplace(key).second) return;
  const auto& [value, lowest, highest, used] = numbers;
  Log::Warning("Saved {}: {} is not a number between {} and {}; {} is used instead", key, value, lowest, highest, used);
}

void SaveFile::Reject(std::string_view key) {
  DataFolder::Reject(FileOf(key));
  // Forgotten altogether, unlike in `Delete`, so that the next `Find` reads the last good copy, if
  // there is one.
  Values().erase(std::string(key));
}

}  // namespace engine
