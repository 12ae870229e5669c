#include "hero/camera/camera_size_setter.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "world/rooms/room_events.h"

namespace Scripts {
namespace {

/// A screen that is less tall than this shows as much height as a phone of the usual shape, and more width.
constexpr float kLeastTallness = 1.5f;
constexpr float kUsualAspect = 0.56231f;

}  // namespace

void CameraSizeSetter::Describe(engine::Fields& fields) { fields.Required("margine", margine); }

void CameraSizeSetter::OnCreate() {
  SetOrthographicSize();
  const auto follow = [this](const SetPlayerObjectEvent& event) {
    Owner().Require<engine::Camera>().SetFollow(event.PlayerObject.Get());
  };
  PubSubManager::RegisterListener<SetPlayerObjectEvent>({this, follow}, true);
}

void CameraSizeSetter::SetOrthographicSize() {
  auto& camera = Owner().Require<engine::Camera>();
  const float aspect = 1 / camera.Aspect() < kLeastTallness ? kUsualAspect : camera.Aspect();
  camera.SetOrthographicSize(margine / aspect);
}

}  // namespace Scripts
