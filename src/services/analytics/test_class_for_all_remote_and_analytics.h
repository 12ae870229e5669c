#pragma once

#include "engine/scene/component.h"

namespace Brimsel {

/// For developers who set up the services: put on any object, it shows that a remote value arrives, and can send one
/// sample of each analytics event.
class TestClassForAllRemoteAndAnalytics : public engine::Component {
 public:
  void SendAndStoreAllData();

  void Describe(engine::Fields& fields) override;

 private:
  void OnStart() override;

  int hsUltimate = 50;
};

}  // namespace Brimsel
