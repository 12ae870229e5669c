#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace Scripts {

/// The buttons that a level editor's interface can bind. Rooms are edited as text, so none of them has work to do.
class EditorUI : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    for (const char* action : {"HideUI", "ShowEnemiesList", "ShowEnvironmentList", "ShowLocationsList",
                               "SelectLevelProgressSettings", "RestartScene", "ReloadLevel"}) {
      fields.Action(action, this, &EditorUI::Ignore);
    }
  }

 private:
  void Ignore() {}
};

}  // namespace Scripts
