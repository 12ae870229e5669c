/*
 * Moves the engine's time scale a step per frame while a key is held.
 */
#include "debug/time_controller.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace Scripts {

using engine::Input;
using engine::Key;
using engine::Time;

void TimeController::Describe(engine::Fields& fields) { fields("difference", difference); }

void TimeController::OnFrame() {
  // Holding both gives 1 - 1 = 0, which changes nothing.
  const int direction = Input::IsKeyHeld(Key::S) - Input::IsKeyHeld(Key::A);
  if (direction != 0) Time::SetScale(Time::Scale() + float(direction) * difference);
  // Tested last, so it wins over the other two.
  if (Input::IsKeyHeld(Key::D)) Time::SetScale(1);
}

}  // namespace Scripts
