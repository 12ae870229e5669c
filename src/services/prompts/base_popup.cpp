/*
 * Copies a prompt's template into the scene, binds the copy's click handlers by name, and on a
 * click runs the matching listener before destroying the copy.
 */
#include "services/prompts/base_popup.h"

#include "engine/assets/fields.h"
#include "engine/assets/template.h"

namespace Brimsel {

BasePopup& BasePopup::CreatePopup() const {
  engine::Object& copy = engine::Instantiate(Owner(), engine::Vec3{0});
  copy.SetParentKeepingLocal(GetParentTransform());
  return copy.Require<BasePopup>();
}

void BasePopup::DestroyPopup() {
  Owner().SetActive(false);
  Owner().Destroy();
}

void BasePopup::InitAction(engine::Listener<> accept, engine::Listener<> cancel, engine::Listener<> close) {
  acceptAction = std::move(accept);
  cancelAction = std::move(cancel);
  closeAction = std::move(close);
}

void BasePopup::Describe(engine::Fields& fields) {
  fields.Action("OnClickAccept", this, &BasePopup::OnClickAccept);
  fields.Action("OnClickCancel", this, &BasePopup::OnClickCancel);
  fields.Action("OnClickClose", this, &BasePopup::OnClickClose);
}

void BasePopup::Answer(const engine::Listener<>& action) {
  // The listener is a member of this popup, so it must finish before the popup is destroyed. It
  // may create another copy meanwhile.
  action();
  DestroyPopup();
}

}  // namespace Brimsel
