#include "screens/tutorials/tutorial_pointer.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"
#include "screens/tutorials/upgrade_advice.h"

namespace Scripts {

constexpr float kSpeechMargin = 24;

void TutorialPointer::Describe(engine::Fields& fields) {
  fields.Required("target", target);
  fields("seeksUpgradableItem", seeksUpgradableItem);
  fields.Required("marker", marker);
  fields.Required("speech", speech);
}

void TutorialPointer::OnFrame() {
  const engine::Object* meant = seeksUpgradableItem ? FindUpgradableCell(*target) : target.Get();
  const engine::Button* button =
      meant && meant->IsActiveInHierarchy() ? meant->GetInChildren<engine::Button>() : nullptr;
  const engine::Widget* face = button && button->IsInteractable() ? button->Owner().Get<engine::Widget>() : nullptr;
  const bool canBeReached = face && engine::PointerRouter::ObjectAt(face->ScreenPosition()) == &face->Owner();
  marker->Owner().SetActive(canBeReached);
  if (!canBeReached) return;

  marker->SetSize(face->Size());
  marker->SetScreenPosition(face->ScreenPosition());
  const float room = (engine::Placement::Of(Owner()).rect.Size().x - speech->Size().x) / 2 - kSpeechMargin;
  const float x = marker->LocalPosition().x;
  speech->SetAnchoredPosition({std::clamp(x, -room, room) - x, speech->AnchoredPosition().y});
}

}  // namespace Scripts
