#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace Scripts {

/// Lets a figure rise or sink steadily. With an `ampletude` of 0 it stays where it is.
class NPCAnimation : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("speed", speed);
    fields("ampletude", ampletude);
  }

 private:
  void OnFrame() override {
    Owner().SetPosition(Owner().Position() + engine::kUp * (glm::sin(ampletude) * speed * engine::Time::Delta()));
  }

  float speed = 0;
  float ampletude = 0;
};

}  // namespace Scripts
