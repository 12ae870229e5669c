#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Spikes that stand for a while, sink slowly, stay down as long, and shoot up again.
class DynamicSpikes : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// As a share of the hero's maximum health.
  void SetUpValues(float damage) { damageToDeal = damage; }

 private:
  void OnStart() override { StartRoutine(RiseAndSink()); }
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine RiseAndSink();
  void SetHeight(float y) const;

  float showHideTime = 2;
  engine::Ref<engine::Object> spikesModel;
  float damageToDeal = 0;
  /// The model's raised and lowered places; only their heights count.
  engine::Vec3 startSpikesPosition;
  engine::Vec3 endSpikesPosition;
};

}  // namespace Scripts
