#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace Scripts {

/// A shell's own trimmings: what lies along its bottom edge, and where its room number hangs.
class LocationDecorations : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields("roomIndexPosition", roomIndexPosition);
    fields.Required("roomIndexHolder", roomIndexHolder);
    fields.Required("bottomObject", bottomObject);
  }

 private:
  void OnEnable() override {
    bottomObject->SetActive(true);
    roomIndexHolder->SetLocalPosition(roomIndexPosition);
  }
  void OnDisable() override {
    if (bottomObject) bottomObject->SetActive(false);
  }

  engine::Vec3 roomIndexPosition;
  engine::Ref<engine::Object> roomIndexHolder;
  engine::Ref<engine::Object> bottomObject;
};

}  // namespace Scripts
