/*
 * Reads a clip in two passes: the plain fields as a record, then the events, whose keys are times
 * and whose texts are actions.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {

void Clip::Accepted::Read(const Node& node, const Reader&) {
  values = node.IsList() ? As<std::vector<int>>(node) : std::vector{As<int>(node)};
}

void Clip::Describe(Fields& fields) {
  fields("when", when);
  fields("length", length);
  fields("loop", loop);
  fields("speed", speed);
  fields("fade", fade);
  fields("parts", parts);
  fields("objects", objects);
}

void Clip::Read(const Node& node, const Reader& reader) {
  // Describe() does not list the events, so the record is read from a copy without them.
  Node withoutEvents = node;
  withoutEvents.Erase("events");
  ReadRecord(*this, withoutEvents, reader);
  if (length <= 0) node.Require("length").Fail("must be above 0");

  const Node* timeline = node.Find("events");
  if (!timeline) return;
  for (const Node& entry : timeline->Entries()) {
    const float time = SecondsOfKey(entry);
    // Both ends of the clip are allowed.
    if (time < 0 || time > length) entry.Fail("the event lies outside its clip");
    events.push_back({time, entry.Text()});
  }
  // The animator stops at the first event not yet due, so order matters. Events at the same time
  // stay as written.
  std::ranges::stable_sort(events, {}, &Event::time);
}

}  // namespace engine
