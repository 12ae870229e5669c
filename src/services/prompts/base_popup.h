#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listener.h"

namespace Brimsel {

/// The base of a prompt that the game authors in place of one of the device's alerts. Any answer destroys it.
class BasePopup : public engine::Component {
 public:
  /// Called on the template: shows a copy of it.
  BasePopup& CreatePopup() const;
  void DestroyPopup();
  void InitAction(engine::Listener<> accept, engine::Listener<> cancel, engine::Listener<> close);

  virtual void OnClickAccept() { Answer(acceptAction); }
  virtual void OnClickCancel() { Answer(cancelAction); }
  void OnClickClose() { Answer(closeAction); }
  /// Where copies are put; null is the top of the scene.
  virtual engine::Object* GetParentTransform() const = 0;

  void Describe(engine::Fields& fields) override;

 private:
  void Answer(const engine::Listener<>& action);

  engine::Listener<> acceptAction;
  engine::Listener<> cancelAction;
  engine::Listener<> closeAction;
};

}  // namespace Brimsel
