/*
 * Fills a newly shown overlay with the texts and the two answers it is given, then waits for the
 * scene to call "Accept" or "Cancel". Both go through the same closing step, which runs the
 * matching answer.
 */
#include "device/screens/dialog.h"

#include "device/screens/overlay.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"

namespace device {
namespace {

void ShowButton(engine::Object& button, const std::string& text) {
  button.GetInChildren<engine::Text>()->SetText(text);
  // An empty text hides either button, the accepting one included.
  button.SetActive(!text.empty());
}

}  // namespace

void Dialog::Show(std::string_view overlay, const DialogData& data, engine::Listener<> onAccept,
                  engine::Listener<> onCancel) {
  Dialog& dialog = ShowOverlay(overlay).Require<Dialog>();
  dialog.title->SetText(data.title);
  dialog.message->SetText(data.message);
  ShowButton(*dialog.acceptButton, data.acceptButtonText);
  ShowButton(*dialog.cancelButton, data.cancelButtonText);
  dialog.onAccept = std::move(onAccept);
  dialog.onCancel = std::move(onCancel);
}

void Dialog::Describe(engine::Fields& fields) {
  fields.Required("title", title);
  fields.Required("message", message);
  fields.Required("acceptButton", acceptButton);
  fields.Required("cancelButton", cancelButton);
  fields.Action("Accept", this, &Dialog::Accept);
  fields.Action("Cancel", this, &Dialog::Cancel);
}

void Dialog::Close(const engine::Listener<>& answer) {
  if (Owner().IsDoomed()) return;
  // Closing comes before the answer, so an answer that shows another dialog does not find this one
  // still on the screen.
  CloseOverlay(Owner());
  answer();
}

}  // namespace device
