#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Brings an object to life without code: an entrance each time it is enabled, or an endless idle movement. It runs on
/// real time and changes only how the object is drawn.
class Motion : public Element {
 public:
  enum class Kind {
    // Entrances, which take `seconds`.
    PopIn,
    FadeIn,
    /// From `amount` units below; from above when that is negative.
    SlideIn,
    // Endless, with a round of `seconds`.
    Spin,
    /// Grows by the share `amount`.
    Pulse,
    /// Floats by `amount` units.
    Bob,
    /// Swings by `amount` degrees.
    Sway,
    /// Fades by the share `amount`.
    Glimmer,
  };

  /// Plays it from the beginning.
  void Restart();
  void SetDelay(float value) { delay = value; }

  void Describe(Fields& fields) override;
  void Restyle(Look& look) const override;

 private:
  void OnEnable() override { Restart(); }

  Kind kind = Kind::PopIn;
  float seconds = 0.25f;
  float amount = 0;
  float delay = 0;

  double startedAt = 0;
};

}  // namespace engine
