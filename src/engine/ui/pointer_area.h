#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

/// An unseen rectangle that reports presses, or with nothing bound merely keeps them from what lies under it.
class PointerArea : public PointerHandler {
 public:
  Hook<> pressed;
  Hook<> released;
  Hook<> clicked;

  void Describe(Fields& fields) override;
  void OnPointerDown() override { Raise(onDown, pressed); }
  void OnPointerUp() override { Raise(onUp, released); }
  void OnClick() override { Raise(onClick, clicked); }

 private:
  std::vector<Call> onDown;
  std::vector<Call> onUp;
  std::vector<Call> onClick;
};

}  // namespace engine
