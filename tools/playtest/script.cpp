/*
 * Runs a text script against a session, one command to a line. A line is split into a name and its
 * words, the name is looked up in a table, and the handler found there gets the session and the
 * words. Unless the command is marked as preparing, the launch is started first, so whatever has
 * to be in place before the start must stand ahead of the other commands of that launch. Handlers
 * report trouble by throwing; the outer loop adds the path, line number and text, and the script
 * ends there.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/panel_events.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "hero/choices/select_ability_panel_type.h"
#include "playtest/player/player.h"
#include "playtest/player/profiles.h"
#include "playtest/skip_tutorials.h"
#include "progression/inventory/inventory_manager.h"
#include "world/locations/location_manager.h"

namespace playtest {
namespace {

using engine::SaveFile;

/// The words of a line after its command.
struct Words {
  template <class T = std::string>
  T At(std::size_t index) const {
    // Indices leave out the command's name: in `wait-for Shop 5`, word 0 is `Shop` and word 1 is
    // `5`.
    if (index >= words.size()) throw Failure("a word is missing");
    return engine::As<T>(engine::Node(engine::Node::Kind::Plain, words[index]));
  }
  // The fallback stands in for a missing word only; one that is present goes through the
  // conversion in `At`.
  float Or(std::size_t index, float fallback) const { return index < words.size() ? At<float>(index) : fallback; }
  engine::Vec2 Point() const { return {At<float>(0), At<float>(1)}; }

  std::vector<std::string> words;
};

/// Calls `use` with the word as what it looks like: a truth value, a number or a text.
template <class Use>
void WithValue(const Words& line, std::size_t index, Use use) {
  const std::string word = line.At(index);
  if (word == "true" || word == "false") return use(word == "true");
  // Looks at the characters alone: `12` and `-0.5` go on as doubles, while `1e5` is a text because
  // of its `e`. `use` must therefore accept a bool, a double and a string.
  if (word.find_first_not_of("-.0123456789") == word.npos) return use(line.At<double>(index));
  use(word);
}

void ExpectStored(Session&, const Words& line) {
  const std::string key = line.At(0);
  if (!SaveFile::KeyExists(key)) throw Failure(fmt::format("nothing is stored under '{}'", key));
  // The type of the expected word decides how the stored value is loaded, and the comparison is
  // exact. `Store` picks its types through the same function, so a single value stored by a script
  // can be checked with the same word.
  WithValue(line, 1, [&]<class T>(const T& expected) {
    if (const T stored = SaveFile::Load<T>(key); stored != expected) throw Failure(fmt::format("found {}", stored));
  });
}

void PlayFor(Session& session, const Words& line) {
  // The end is fixed before the first frame. `PlayUntil` may also come back sooner, when the run
  // is over, and that is no failure here.
  const double end = engine::Time::RealSinceStart() + line.At<float>(0);
  Player(session).PlayUntil([&] { return engine::Time::RealSinceStart() >= end; });
}

void PlayToRoom(Session& session, const Words& line) {
  // The index moves on as soon as the room before is cleared; the room itself begins with its building.
  const auto isThere = [&] {
    return Scripts::LocationManager::CurrentRoomIndex() == line.At<int>(0) &&
           Scripts::GameStateManager::CurrentState() == Scripts::GameState::PreGame;
  };
  Player(session).PlayUntil(isThere);
  // `PlayUntil` returns both when the condition holds and when the run is over, so asking once
  // more tells the two apart.
  if (!isThere()) throw Failure("the run ended before that room");
}

void ExpectText(Session& session, const Words& line) {
  const std::string text = session.TextOf(line.At(0));
  if (text != line.At(1)) throw Failure(fmt::format("it reads \"{}\"", text));
}

void ExpectCount(Session& session, const Words& line) {
  const std::string text = session.TextOf(line.At(0));
  // A text that does not parse as a number counts as 0 and fails just as `0` does.
  if (engine::ParseInt(text).value_or(0) <= 0) throw Failure(fmt::format("it reads \"{}\"", text));
}

void ExpectHidden(Session& session, const Words& line) {
  if (session.IsShown(line.At(0))) throw Failure("it is showing");
}

void Store(Session&, const Words& line) {
  // A key with two words after it is stored as a vector, so `store Place 1 2` saves (1, 2); with
  // one word the value's type follows from its look.
  if (line.words.size() == 3) return SaveFile::Save(line.At(0), engine::Vec2{line.At<float>(1), line.At<float>(2)});
  WithValue(line, 1, [&](const auto& value) { SaveFile::Save(line.At(0), value); });
}

void Show(Session& session, const Words& line) {
  // Stays empty when the line names just the panel. A second word picks the kind of ability panel,
  // and a third its number, 0 if left out.
  std::any offer;
  if (line.words.size() > 1) {
    offer = Scripts::SetSelectAbilityPanelType{line.At<Scripts::SelectAbilityPanelType>(1), line.Or(2, 0)};
  }
  Scripts::PubSubManager::Publish(Scripts::ShowPanelEvent{line.At<Scripts::PanelsType>(0), offer});
  session.RunFrames(1);
}

void Give(Session&, const Words& line) {
  using Scripts::InventoryManager;
  const auto item = InventoryManager::GetWeaponSettings(line.At(0), line.At<Scripts::ItemRarityType>(1), 0);
  if (!item.EquipmentSettings) throw Failure("there is no such item");
  // One copy by default. The count is read as a float and cut, so 2.7 gives 2, and zero or less
  // adds nothing.
  for (int left = int(line.Or(2, 1)); left > 0; --left) InventoryManager::AddItemToInventory(item);
}

// `run` is a plain function pointer, so the lambdas in the table cannot capture; whatever they
// need comes through the session and the words.
struct Command {
  std::string_view name;
  void (*run)(Session&, const Words&);
  /// It does not start a launch that is still being prepared.
  bool prepares = false;
};

// Rows ending in `true` leave an open launch unstarted. `restart` is not among them: a launch that
// was still being prepared is started and then quit, whereas `develop` drops it without a start.
constexpr Command kCommands[] = {
    {"tap", [](Session& s, const Words& line) { s.Tap(line.At(0)); }},
    {"press", [](Session& s, const Words& line) { s.Press(line.Point()), s.RunFrames(1); }},
    {"drag", [](Session& s, const Words& line) { s.Drag(line.Point(), line.Or(2, 0.2f)); }},
    {"release", [](Session& s, const Words&) { s.Release(), s.RunFrames(1); }},
    {"swipe",
     [](Session& s, const Words& line) {
       s.Swipe(line.At(0), {line.At<float>(1), line.At<float>(2)});
     }},
    {"wheel", [](Session& s, const Words& line) { s.Wheel(line.At(0), line.At<float>(1)); }},
    {"type", [](Session& s, const Words& line) { s.Type(line.At(0)); }},
    {"key", [](Session& s, const Words& line) { s.Stroke(line.At<engine::Key>(0)); }},
    {"key-down", [](Session& s, const Words& line) { s.HoldKey(line.At<engine::Key>(0)); }},
    {"key-up", [](Session& s, const Words& line) { s.ReleaseKey(line.At<engine::Key>(0)); }},
    {"wait", [](Session& s, const Words& line) { s.Wait(line.At<float>(0)); }},
    {"wait-for", [](Session& s, const Words& line) { s.WaitFor(line.At(0), line.Or(1, Driver::kPatience)); }},
    {"weapon", [](Session& s, const Words& line) { SwapRangedWeapon(s, line.At(0)); }},
    {"play", PlayFor},
    {"play-to", PlayToRoom},
    {"unfocus", [](Session&, const Words&) { engine::Application::Current().SetFocus(false); }},
    {"focus", [](Session&, const Words&) { engine::Application::Current().SetFocus(true); }},
    {"restart", [](Session& s, const Words&) { s.Quit(); }},
    {"develop", [](Session& s, const Words&) { s.QuitToDevelopmentBuild(); }, true},
    {"clock",
     [](Session&, const Words& line) { engine::Clock::Advance(engine::TimeSpan::FromHours(line.At<double>(0))); },
     true},
    {"store", Store, true},
    {"skip-tutorials", [](Session&, const Words&) { SkipTutorials(); }, true},
    {"give", Give},
    {"show", Show},
    {"expect", [](Session& s, const Words& line) { s.Require(line.At(0)); }},
    {"expect-hidden", ExpectHidden},
    {"expect-text", ExpectText},
    {"expect-count", ExpectCount},
    {"expect-stored", ExpectStored},
    {"expect-error", [](Session& s, const Words& line) { s.ExpectError(line.At(0)); }},
    {"screenshot", [](Session& s, const Words& line) { s.Screenshot(line.At(0)); }},
};

void RunLine(Session& session, const std::string& text) {
  std::istringstream stream(text);
  std::string name;
  // Blank lines and comments return before `Start`, so they may stand among the preparing commands
  // without ending the preparation.
  if (!(stream >> name) || name.starts_with('#')) return;
  Words line;
  // `std::quoted` keeps a quoted path with spaces together: `"Top Bar/Gems"` is one word, and
  // without the quotes it would be two.
  for (std::string word; stream >> std::quoted(word);) line.words.push_back(word);

  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Failure("unknown command");
  // Repeating this for later lines costs nothing, since `Start` returns at once when the launch is
  // running.
  if (!command->prepares) session.Start();
  command->run(session, line);
}

}  // namespace

void RunScript(Session& session, const std::string& path) {
  std::ifstream file(path);
  if (!file) throw Failure(fmt::format("{}: cannot be read", path));
  int number = 1;
  // The number moves on in the loop's header, so blank lines and comments count too and it matches
  // what an editor shows.
  for (std::string text; std::getline(file, text); ++number) {
    try {
      RunLine(session, text);
    } catch (const std::exception& failure) {
      throw Failure(fmt::format("{}:{}: {}: {}", path, number, text, failure.what()));
    }
  }
}

}  // namespace playtest
