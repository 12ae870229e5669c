#pragma once

#include <vector>

#include "core/ui/ui_panel.h"

namespace engine {
class Image;
class Scrollbar;
class Template;
class Text;
}  // namespace engine

namespace Scripts {

class LocationPreview;

/// All locations on a strip that settles on one of them, which can be entered if it is unlocked.
class LocationPreviewPanel : public UIPanel {
 public:
  void HidePanel() override;
  void JoinLocation();
  /// Lets the strip settle on the nearest location, as when a drag ends.
  void StopIt();
  void StopStopRoutine();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void SetLocation(int index);
  /// The scroll bar's value that shows a location.
  float ValueOf(int index) const;
  engine::Routine ScrollToChosen();
  engine::Routine Snap();

  engine::Ref<engine::Object> locationPreviewRoot;
  engine::Ref<engine::Template> locationPreview;
  engine::Ref<engine::Text> locationNameText;
  engine::Ref<engine::Text> locationDescriptionText;
  engine::Ref<engine::Scrollbar> scrollbar;
  engine::Ref<engine::Object> locationJoinButton;
  engine::Ref<engine::Image> backGround;

  std::vector<engine::Ref<LocationPreview>> loadedLocations;
  int currentLocation = 0;
  engine::RoutineHandle snap;
};

}  // namespace Scripts
