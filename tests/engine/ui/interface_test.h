#pragma once

#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace testing {

/// A test of widgets on a canvas of 1080 by 1920.
class InterfaceTest : public EngineTest {
 protected:
  using Kind = engine::InputEvent::Kind;

  /// `children` are the canvas's, in YAML.
  void Build(const std::string& children) { canvas = Spawn("components: {Canvas: {}}\nchildren:\n" + children); }

  template <class T = engine::Widget>
  T& Part(std::string_view path) {
    return canvas->Find(path)->Require<T>();
  }

  void Do(engine::InputEvent event) {
    engine::Input::Post(std::move(event));
    RunFrames(1);
  }
  void Click(engine::Vec2 point) {
    Do({Kind::PointerDown, point});
    Do({Kind::PointerUp, point});
  }

  engine::Ref<engine::Object> canvas;
};

}  // namespace testing
