/*
 * Turns the elapsed time into a moment of the track's cycle, reads each channel there and adds up
 * the tracks that concern one part.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Track::Describe(Fields& fields) {
  fields("period", period);
  fields("linear", linear);
  fields("x", x);
  fields("y", y);
  fields("z", z);
  fields("pitch", pitch);
  fields("yaw", yaw);
  fields("roll", roll);
  fields("scale", scale);
  fields("stretch", stretch);
  fields("height", height);
  fields("alpha", alpha);
}

void Track::Read(const Node& node, const Reader& reader) {
  ReadRecord(*this, node, reader);
  if (period && *period <= 0) node.Require("period").Fail("must be above 0");
}

Pose Track::At(double elapsed, float clipLength, bool clipLoops) const {
  const float cycle = period.value_or(clipLength);
  // A period of 0.5 s puts 1.2 s at 0.2 s, even in a clip that does not loop. Without a period,
  // such a clip holds its end. The remainder is taken in double, before narrowing, so that
  // long-running clocks stay smooth.
  const auto time = static_cast<float>(period || clipLoops ? std::fmod(elapsed, cycle) : std::fmin(elapsed, cycle));
  const auto at = [&](const Keyframes& keys) { return keys.At(time, cycle, linear); };
  return {{at(x), at(y), at(z)}, {at(pitch), at(yaw), at(roll)}, at(scale), at(stretch), at(height), at(alpha)};
}

Pose PoseFromTracks(const Named<Track>& tracks, std::string_view target, double elapsed, float clipLength,
                    bool clipLoops) {
  const bool hasSide = target.ends_with('L') || target.ends_with('R');
  // Drops the last letter when there is a side. Otherwise it equals `target`, and the single test
  // below still adds the track just once.
  const std::string_view pair = target.substr(0, target.size() - hasSide);
  Pose pose;
  for (const auto& [name, track] : tracks) {
    if (name == target || name == pair) pose.Add(track.At(elapsed, clipLength, clipLoops));
  }
  return pose;
}

}  // namespace engine
