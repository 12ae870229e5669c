/*
 * Plays the game by weighted random deeds, all drawn from one seeded source, until a number of
 * frames has passed or something fails. `Run` alternates a deed with a few frames of rest, then
 * checks the session's errors and the auditor's fault. The auditor looks at the game from a
 * handler on the data folder's commit, not from that loop, so it also sees the frames that run
 * inside a deed. Deeds leave notes, and a failure is thrown again with the latest of them.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include "core/game_state/game_state_manager.h"
#include "engine/assets/enum_names.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/storage/data_folder.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "playtest/player/player.h"

namespace playtest {
namespace {

using engine::Application;
using engine::Key;
using engine::Time;
using engine::Vec2;

constexpr std::size_t kDeedsRemembered = 30;
constexpr int kButtonsCompared = 4;
constexpr int kNeighbours = 3;
constexpr int kReluctanceToQuit = 60;
constexpr int kLongestRestInFrames = 30;
constexpr double kLongestTimeWithoutAButton = 60;
constexpr float kLongestFight = 40;
constexpr float kVideoSeconds = 4;
constexpr Vec2 kJoystickSpot{0.5f, 0.25f};
constexpr Key kGameKeys[] = {Key::Left,  Key::Right, Key::Up,     Key::Down,
                             Key::Space, Key::Enter, Key::Escape, Key::RightButton};
constexpr double kClockJumpsInHours[] = {0.2, 1, 9, 25, 200, 9000, -1, -30};

}  // namespace

Monkey::Monkey(Session& session, std::uint64_t seed) : session(session), chance(seed) { Launch(); }

Monkey::~Monkey() { session.Quit(); }

// Restarts do not set the count back: 1000 frames in earlier launches and 50 in this one give
// 1050.
std::int64_t Monkey::Frames() const { return framesOfEarlierLaunches + Time::Frame(); }

void Monkey::Run(std::int64_t frames) {
  try {
    // Deeds run frames of their own, so the last one may carry the count past `end`.
    for (const std::int64_t end = Frames() + frames; Frames() < end;) {
      DoSomething();
      session.RunFrames(OneIn(3) ? 1 : chance.Range(1, kLongestRestInFrames));
      session.CheckNoErrors();
      if (!auditor->Fault().empty()) throw Failure(auditor->Fault());
    }
  } catch (const std::exception& failure) {
    std::string story;
    for (const std::string& deed : lastDeeds) story += "\n  " + deed;
    throw Failure(fmt::format("by frame {}: {}\nthe last deeds:{}", Frames(), failure.what(), story));
  }
}

void Monkey::Launch() {
  // The game must be up before the auditor is made, because its constructor already reads panels
  // and belongings. It is made anew for each launch, so its time marks and its scene never span a
  // restart.
  session.Start();
  sawButtonAt = 0;
  auditor.emplace(session);
  engine::DataFolder::Committing().Add([this] {
    // The audit comes before `frameEnded`, whose listeners thus hear of a frame that has already
    // been judged.
    auditor->Inspect();
    frameEnded();
  });
}

void Monkey::DoSomething() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  static constexpr Habit kHabits[] = {
      {560, &Monkey::TapButton}, {60, &Monkey::TapNeighbours}, {80, &Monkey::TapAnywhere}, {70, &Monkey::Drag},
      {60, &Monkey::Scroll},     {70, &Monkey::UseKey},        {20, &Monkey::LookAway},    {10, &Monkey::Stutter},
      {10, &Monkey::MoveClock},  {4, &Monkey::Restart},        {56, &Monkey::Fight},       {25, &Monkey::Dawdle}};
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  // A weighted draw: each habit takes its weight off until the number falls below zero. The
  // weights add up to 1025; a draw of 600 leaves 40 after `TapButton` and -20 after
  // `TapNeighbours`, which is then done.
  int draw = chance.Range(0, total);
  for (const Habit& habit : kHabits) {
    draw -= habit.weight;
    if (draw < 0) return (this->*habit.act)();
  }
}

void Monkey::Note(std::string deed) {
  lastDeeds.push_back(fmt::format("{}: {}", Frames(), deed));
  if (lastDeeds.size() > kDeedsRemembered) lastDeeds.pop_front();
}

// Braces evaluate their values from left to right, so one seed gives the same x and y with any
// compiler.
Vec2 Monkey::AnyPoint() { return engine::Graphics::CanvasSize() * Vec2{chance.Value(), chance.Value()}; }

engine::Object* Monkey::ChooseButton() {
  std::vector<engine::Button*> buttons;
  for (const engine::Canvas* canvas : engine::Canvas::All()) {
    std::ranges::copy(canvas->Owner().GetAllInChildren<engine::Button>(), std::back_inserter(buttons));
  }
  std::vector<engine::Object*> choice;
  // Draws buttons without putting them back: the chosen one is swapped to the end and popped. It
  // stops at four that can be tapped, so the costlier `CanTap` is not asked of every button.
  while (!buttons.empty() && std::ssize(choice) < kButtonsCompared) {
    std::swap(buttons[chance.Range(0, int(buttons.size()))], buttons.back());
    if (Driver::CanTap(buttons.back()->Owner())) choice.push_back(&buttons.back()->Owner());
    buttons.pop_back();
  }
  if (choice.empty()) return nullptr;
  if (OneIn(2)) return choice.front();
  // Otherwise the button tapped least often wins, which leads into rarely seen corners. With
  // counts of 7, none and 3, the second is taken, as an unknown path counts as 0.
  return std::ranges::min(choice, {}, [&](const engine::Object* button) {
    const auto count = taps.find(button->Path());
    return count == taps.end() ? 0 : count->second;
  });
}

void Monkey::TapButton() {
  const engine::Object* button = ChooseButton();
  if (!button) {
    // `Fight` and `Dawdle` renew this mark too, so time spent on them does not count as time
    // without a button.
    if (Time::RealSinceStart() - sawButtonAt > kLongestTimeWithoutAButton) throw Failure("nothing can be tapped");
    return TapAnywhere();
  }
  sawButtonAt = Time::RealSinceStart();
  // Or no run would get past its first rooms.
  const auto& calls = button->Require<engine::Button>();
  if (calls.Calls("QuitRoom") && !OneIn(kReluctanceToQuit)) return;
  if (calls.Calls("Pause") && OneIn(2)) return Fight();
  Tap(*button);
}

void Monkey::TapNeighbours() {
  // Like items lie side by side, so this is how a fusion comes about.
  const engine::Object* first = ChooseButton();
  if (!first || !first->Name().ends_with("(Clone)")) return;
  const auto& children = first->Parent()->Children();
  std::vector<engine::Ref<engine::Object>> row;
  // The row starts at the chosen item and holds at most three: from the fifth of six children it
  // takes the fifth and sixth.
  for (const auto& child : children) {
    if ((&*child == first || !row.empty()) && std::ssize(row) < kNeighbours) row.emplace_back(*child);
  }
  for (const auto& cell : row) {
    // Asked again before each tap, since the tap before may have removed or covered this cell.
    if (cell && Driver::CanTap(*cell)) Tap(*cell);
  }
}

void Monkey::Tap(const engine::Object& button) {
  // `ChooseButton` reads these counts. The button is read in full before the click's frames run,
  // as they may destroy it.
  ++taps[button.Path()];
  Note("tap " + button.Path());
  Click(Driver::CenterOf(button));
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  Click(point);
}

void Monkey::Click(Vec2 point) {
  // A slow frame can hold a whole click, or two.
  for (int left = OneIn(5) ? 2 : 1; left > 0; --left) {
    session.Press(point);
    // With 0 frames drawn, press and release reach the game in the same frame. One click in twenty
    // is held for 30.
    session.RunFrames(OneIn(20) ? kLongestRestInFrames : chance.Range(0, 3));
    session.Release();
    session.RunFrames(chance.Range(0, 2));
    if (left > 1) Note("and again");
  }
}

void Monkey::Drag() {
  Note("drag");
  session.Press(AnyPoint());
  session.Drag(AnyPoint(), chance.Value());
  session.Release();
}

void Monkey::Scroll() {
  constexpr int kMostNotches = 10;
  Note("wheel");
  engine::Input::Post({engine::InputEvent::Kind::Wheel, AnyPoint(), float(chance.Range(-kMostNotches, kMostNotches))});
}

void Monkey::UseKey() {
  // One key in four is drawn from the whole range, starting at 1 so that the key of value 0 is
  // left out; the others come from the short list.
  const Key key =
      OneIn(4) ? Key(chance.Range(1, engine::kKeyCount)) : kGameKeys[chance.Range(0, int(std::size(kGameKeys)))];
  Note(fmt::format("key {}", engine::EnumName(key)));
  // The key stays down during the typing and the tap, so that they mix with it.
  session.HoldKey(key);
  if (OneIn(4)) session.Type("<b>é \"{0}\\");
  if (OneIn(4)) TapButton();
  session.RunFrames(chance.Range(0, kLongestRestInFrames));
  session.ReleaseKey(key);
}

void Monkey::LookAway() {
  const bool minimises = OneIn(2);
  Note(minimises ? "minimise" : "unfocus");
  Application::Current().SetFocus(false);
  Application::Current().SetPaused(minimises);
  session.Wait(chance.Range(0.0f, 3.0f));
  // The clock may jump while the game is unfocused or paused, as it does for a player who comes
  // back hours later.
  if (OneIn(3)) MoveClock();
  Application::Current().SetPaused(false);
  Application::Current().SetFocus(true);
}

void Monkey::Stutter() {
  Note("a long frame");
  // Goes to the application directly, for a single frame that lasts 0.1 to 2 seconds.
  Application::Current().RunFrame(chance.Range(0.1f, 2.0f));
}

void Monkey::MoveClock() {
  const double hours = kClockJumpsInHours[chance.Range(0, int(std::size(kClockJumpsInHours)))];
  Note(fmt::format("clock {}", hours));
  engine::Clock::Advance(engine::TimeSpan::FromHours(hours));
}

void Monkey::Restart() {
  Note("restart");
  // Neither the quit nor a clock jump may change this text. Energy, which does change with time,
  // is not part of it.
  const std::string owned = Belongings::Now().ToText();
  // Added up before the quit, while the frame counter still belongs to the old launch.
  framesOfEarlierLaunches = Frames();
  session.Quit();
  if (OneIn(2)) MoveClock();
  Launch();
  if (const std::string found = Belongings::Now().ToText(); found != owned) {
    throw Failure(fmt::format("a restart changed what is owned\n  before: {}\n  after:  {}", owned, found));
  }
}

void Monkey::Dawdle() {
  Note("dawdle");
  if (Driver::IsShown("Video")) return session.Wait(kVideoSeconds);
  const double end = Time::RealSinceStart() + kLongestFight;
  // Steers with the joystick towards a new random point every second, until the fight ends, time
  // stops or 40 seconds are over.
  while (Scripts::GameStateManager::CurrentState() == Scripts::GameState::Game && Time::Scale() > 0 &&
         Time::RealSinceStart() < end) {
    session.Press(engine::Graphics::CanvasSize() * kJoystickSpot);
    session.Drag(AnyPoint(), 0);
    session.Wait(1);
    session.Release();
  }
  sawButtonAt = Time::RealSinceStart();
}

void Monkey::Fight() {
  if (Player::IsInMenu() || Driver::IsShown("Video")) return;
  Note("fight");
  const double end = Time::RealSinceStart() + chance.Range(0.0f, kLongestFight);
  Player player(session, OneIn(2));
  // The rarer panels are left to the monkey.
  const bool choosesAbilities = !OneIn(4);
  player.PlayUntil([&] {
    const Scripts::UIPanel* panel = player.GetPanels().Open();
    // An open panel ends the fight, except that three fights in four let the `Player` handle the
    // ability choice. While that panel is open the time limit is not looked at.
    if (panel) return !choosesAbilities || panel->PanelType() != Scripts::PanelsType::ChoseAbilityLevelUp;
    return Time::RealSinceStart() >= end;
  });
  sawButtonAt = Time::RealSinceStart();
}

}  // namespace playtest
