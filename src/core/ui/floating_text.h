#pragma once

#include <string>

#include "engine/ui/text.h"

namespace engine {
class Group;
class Widget;
}  // namespace engine

namespace Palvanteer {

/// A short message that drifts up from where it was authored and fades, on real time. Its object needs a `Widget` and a
/// `Group`.
class FloatingText : public engine::Component {
 public:
  /// Begins the flight again.
  void ShowText(const std::string& text);
  void Close();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  engine::Routine Float();

  engine::Ref<engine::Text> uiText;
  float seconds = 1.8f;
  float rise = 140;

  engine::Vec2 home;
  engine::RoutineHandle uiAnimation;
};

}  // namespace Palvanteer
