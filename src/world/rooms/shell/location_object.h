#pragma once

#include "engine/assets/fields.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"

namespace Scripts {

/// The root of a room's shell: the walls that move to fit each map, the door and the number over it.
class LocationObject : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("frontWall", frontWall);
    fields.Required("backWall", backWall);
    fields.Required("closedDoor", closedDoor);
    fields.Required("openedDoor", openedDoor);
    fields.Required("currentLevelText", currentLevelText);
  }

  /// The wall with the door.
  engine::Object& FrontWall() const { return *frontWall; }
  engine::Object& BackWall() const { return *backWall; }
  engine::Object& ClosedDoor() const { return *closedDoor; }
  /// It holds the exit.
  engine::Object& OpenedDoor() const { return *openedDoor; }
  engine::WorldText& CurrentLevelText() const { return *currentLevelText; }

  void SetDoorOpen(bool isOpen) const {
    closedDoor->SetActive(!isOpen);
    openedDoor->SetActive(isOpen);
  }

 private:
  engine::Ref<engine::Object> frontWall;
  engine::Ref<engine::Object> backWall;
  engine::Ref<engine::Object> closedDoor;
  engine::Ref<engine::Object> openedDoor;
  engine::Ref<engine::WorldText> currentLevelText;
};

}  // namespace Scripts
