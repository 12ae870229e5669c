/*
 * Keeps all preferences as one map in memory, filled from their file when the state is made. The
 * getters look only at that map; a setter or a deletion changes it and then writes the whole of it
 * out again. Emptying the data folder clears the map as well, or the next change would bring the
 * old keys back.
 */
#include "engine/storage/preferences.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/assets/values.h"
#include "engine/math/numbers.h"
#include "engine/scene/state.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "preferences.json";

bool IsInt(const Node& value) { return value.GetKind() == Node::Kind::Plain && ParseInt(value.Text()); }

bool IsString(const Node& value) { return value.GetKind() == Node::Kind::Quoted; }

// One entry of another kind condemns the whole file: `{"a": 1, "b": [2]}` is refused, and "a" is
// not read from it either.
bool IsSound(const std::string& text) {
  const std::optional<Node> document = Json::TryParse(text);
  return document && document->IsMap() &&
         std::ranges::all_of(document->Entries(), [](const Node& value) { return IsInt(value) || IsString(value); });
}

struct PreferencesState {
  PreferencesState() {
    if (const std::string* text = DataFolder::Read(kFile, IsSound)) values = Json::Parse(*text);
    DataFolder::Emptied().Add([this] { values.Children().clear(); });
  }

  Node values{Node::Kind::Map};
};

Node& Values() { return State<PreferencesState>().values; }

void Store() { DataFolder::Write(kFile, Json::Write(Values())); }

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const Node* value = Values().Find(key);
  // The kinds are not converted: a stored text "5" answers the default here, not 5.
  return value && IsInt(*value) ? As<int>(*value) : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) {
  Values().Set(key, WriteScalar(value));
  Store();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const Node* value = Values().Find(key);
  return value && IsString(*value) ? value->Text() : std::string(defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Values().Set(key, WriteScalar(std::string(value)));
  Store();
}

// True for a value of either kind, so a getter may still answer its default.
bool Preferences::HasKey(std::string_view key) { return Values().Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
  Values().Erase(key);
  Store();
}

}  // namespace engine
