#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/listener.h"

namespace engine {
class Text;
}

namespace device {

struct DialogData {
  std::string title;
  std::string message;
  std::string acceptButtonText;
  /// Empty leaves the button out.
  std::string cancelButtonText;
};

/// A question of the device's own, above the game: an alert or the store's sheet. It closes when it is answered.
class Dialog : public engine::Component {
 public:
  static void Show(std::string_view overlay, const DialogData& data, engine::Listener<> onAccept,
                   engine::Listener<> onCancel);

  void Accept() { Close(onAccept); }
  void Cancel() { Close(onCancel); }

  void Describe(engine::Fields& fields) override;

 private:
  void Close(const engine::Listener<>& answer);

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Object> acceptButton;
  engine::Ref<engine::Object> cancelButton;

  engine::Listener<> onAccept;
  engine::Listener<> onCancel;
};

}  // namespace device
