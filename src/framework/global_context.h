#pragma once

#include "engine/scene/component.h"
#include "engine/scene/listener.h"
#include "framework/environment_variables.h"
#include "framework/flight/flight_helper.h"

namespace Brimsel {

/// The root of the framework, authored in the scene and kept across reloads. It starts the configuration download and
/// the publisher's services, and hosts their routines. Its static side works before it exists.
class GlobalContext : public engine::Component {
 public:
  /// Null until the scene has brought a root.
  static GlobalContext* Instance();
  /// The same, but throws when there is none.
  static GlobalContext& Root();
  static bool IsReady();
  static void SetIsReady(bool isReady);
  /// Does the work now if the root is ready, or else when it says so.
  static void WhenReady(engine::Listener<> work);

  static FlightHelper& Flight();
  static EnvironmentVariables& Environment();
  /// What the publisher's services call the game on this platform.
  static const std::string& AppName() { return Environment().CurrentPlatform().appName; }

  /// The object to which the device sends its messages.
  engine::Object& ReceiverAnchor() const { return *receiverAnchor; }
  void SetReceiverAnchor(engine::Object& anchor) { receiverAnchor = anchor; }
  /// True throughout the first launch that asks.
  bool IsFirstLaunch();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool isPaused) override;

  engine::Ref<engine::Object> receiverAnchor;
  bool isFirstLaunch = false;
};

}  // namespace Brimsel
