#pragma once

#include "engine/animation/clip.h"
#include "engine/assets/asset.h"

namespace engine {

/// The clips of one kind of body. Tracks for parts that a model lacks do nothing, so many models can share a set.
struct AnimationSet : Asset {
  void Describe(Fields& fields) override {
    fields("always", always);
    fields("states", states);
  }

  /// Motions laid over every clip, such as a flame's flicker.
  Named<Track> always;
  /// The first whose conditions hold is played.
  Named<Clip> states;
};

}  // namespace engine
