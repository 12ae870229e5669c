#pragma once

#include "engine/scene/component.h"
#include "engine/scene/hook.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace device {

/// What is shown in place of a video advertisement: a card that counts down on real time, and can always be closed.
class AdCard : public engine::Component {
 public:
  void Close();

  void Describe(engine::Fields& fields) override;

  /// The countdown has run out. The card stays until it is closed.
  engine::Hook<> finished;
  engine::Hook<> closed;

 private:
  void OnCreate() override { StartRoutine(CountDown()); }
  engine::Routine CountDown();

  float seconds = 3;
  engine::Ref<engine::Text> counter;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Object> whilePlaying;
  engine::Ref<engine::Object> whenFinished;
};

}  // namespace device
