#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/keyframes.h"
#include "engine/animation/pose.h"

namespace engine {

/// The motion of one part or object.
class Track {
 public:
  void Describe(Fields& fields);
  void Read(const Node& node, const Reader& reader);

  /// The pose `elapsed` seconds into a clip of that length. A track with a period of its own goes round regardless.
  Pose At(double elapsed, float clipLength, bool clipLoops) const;

 private:
  std::optional<float> period;
  bool linear = false;
  Keyframes x{0}, y{0}, z{0};
  Keyframes pitch{0}, yaw{0}, roll{0};
  Keyframes scale{1}, stretch{1}, height{1}, alpha{1};
};

/// The sum of the tracks that move `target`: the one of its name and, for "armL" or "armR", the one for "arm".
Pose PoseFromTracks(const Named<Track>& tracks, std::string_view target, double elapsed, float clipLength = 1,
                    bool clipLoops = true);

}  // namespace engine
