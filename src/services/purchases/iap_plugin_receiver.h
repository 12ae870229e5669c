#pragma once

#include "engine/scene/component.h"
#include "services/purchases/on_iap_event.h"

namespace Brimsel {

/// Turns the store's messages into `OnIapEvent`s. A reply that cannot be read is logged, and grants nothing.
class IapPluginReceiver : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  template <IapState state>
  void Post(const std::string& responseText);
};

}  // namespace Brimsel
