#pragma once

#include <string>
#include <vector>

#include "engine/animation/track.h"

namespace engine {

/// One state of an `AnimationSet`: when it plays, what moves, and what it tells the game on the way.
struct Clip {
  /// The values of an integer parameter that a clip accepts, written as one or as a list.
  struct Accepted {
    std::vector<int> values;

    void Read(const Node& node, const Reader& reader);
  };

  struct Event {
    float time;
    std::string action;
  };

  void Describe(Fields& fields);
  void Read(const Node& node, const Reader& reader);

  Named<Accepted> when;
  float length = 1;
  bool loop = true;
  /// The float parameter that sets its pace, if any.
  std::string speed;
  /// Seconds over which it takes over from the clip before.
  float fade = 0.1f;
  /// In order of time.
  std::vector<Event> events;
  Named<Track> parts;
  /// By path from the animator's object, which itself is ".".
  Named<Track> objects;
};

}  // namespace engine
