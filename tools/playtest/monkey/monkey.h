#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/math/random.h"
#include "playtest/monkey/auditor.h"
#include "playtest/session.h"

namespace playtest {

/// Does at random whatever a person at the desktop can do, while an `Auditor` watches. To get deep into the game it
/// prefers the buttons that it has tapped least, and now and then lets the `Player` fight.
class Monkey {
 public:
  /// Starts the session's open launch.
  Monkey(Session& session, std::uint64_t seed);
  /// Quits the launch, which must not go on calling its auditor.
  ~Monkey();

  /// Goes on for at least so many frames. A `Failure` tells the fault and the deeds that led to it.
  void Run(std::int64_t frames);

  std::int64_t Frames() const;
  /// How often each button was tapped, by its path.
  const std::map<std::string, int>& Taps() const { return taps; }

  /// Called in every frame, before what it changed is stored.
  engine::Hook<> frameEnded;

 private:
  void Launch();
  void DoSomething();
  void Note(std::string deed);
  engine::Vec2 AnyPoint();
  bool OneIn(int count) { return chance.Range(0, count) == 0; }
  engine::Object* ChooseButton();

  void Tap(const engine::Object& button);
  void TapButton();
  void TapNeighbours();
  void TapAnywhere();
  void Click(engine::Vec2 point);
  void Drag();
  void Scroll();
  void UseKey();
  void LookAway();
  void Stutter();
  void MoveClock();
  void Restart();
  void Fight();
  /// Walks without shooting, which is how the hero comes to fall; sits through a video.
  void Dawdle();

  Session& session;
  engine::RandomSource chance;
  std::optional<Auditor> auditor;
  std::int64_t framesOfEarlierLaunches = 0;
  double sawButtonAt = 0;
  std::map<std::string, int> taps;
  std::deque<std::string> lastDeeds;
};

}  // namespace playtest
