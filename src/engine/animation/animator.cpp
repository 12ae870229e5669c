/*
 * Chooses a clip from the integer parameters, moves its clock on, poses the objects it names and
 * sends the events that have come due. Each change of clip goes through Begin(), which puts moved
 * objects back at rest and keeps the old clip for fading. Model parts are not moved here: PoseOf()
 * works out their pose from the same clocks when asked.
 */
#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/animation/animation_set.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "engine/ui/group.h"

namespace engine {
namespace {

/// Each animator starts its endless motions somewhere within this many seconds, so a flock does not flap as one.
constexpr float kAgeSpread = 10;

}  // namespace

void Animator::AdvanceAll() {
  // A copy, since events may enable and disable animators.
  for (Animator* animator : std::vector(All())) {
    // An event sent by an earlier animator in the copy may have ended this one's turn, so it is
    // checked just before use.
    if (animator->IsLive()) Guarded("Animating", [animator] { animator->Advance(); });
  }
}

void Animator::Describe(Fields& fields) {
  fields.Required("set", set);
  fields("unscaledTime", unscaledTime);
}

void Animator::OnEnable() {
  Listed::OnEnable();
  age = Random::Looks().Range(0.0f, kAgeSpread);
}

void Animator::OnDisable() {
  Listed::OnDisable();
  Stop();
  // Must follow Stop(), which clears the flag; otherwise no clip would be chosen after the object
  // is enabled again.
  mustChoose = true;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (GetInteger(name) == value) return;
  integers[std::string(name)] = value;
  mustChoose = true;
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = integers.find(name);
  return found == integers.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = floats.find(name);
  return found == floats.end() ? 1 : found->second;
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(set->states, state, &std::pair<std::string, Clip>::first);
  if (found == set->states.end()) throw ContentError(fmt::format("{}: there is no state '{}'", set->Path(), state));
  Begin({.clip = &found->second, .name = found->first});
}

void Animator::Stop() { Begin({}); }

// Blends from the frozen previous clip while the fade lasts: with a fade of 0.1 s, 0.025 s after
// the change the pose is a quarter of the way to the new one. Without a current clip there is no
// fade, so stopping drops to rest at once. The endless motions are added last and are never faded.
Pose Animator::PoseOf(std::string_view part) const {
  const auto poseIn = [part](const Playback& playback) {
    const Clip* clip = playback.clip;
    return clip ? PoseFromTracks(clip->parts, part, playback.elapsed, clip->length, clip->loop) : Pose{};
  };
  Pose pose = poseIn(current);
  if (current.clip && previous.clip && sinceChange < current.clip->fade) {
    pose = poseIn(previous).BlendedTo(pose, sinceChange / current.clip->fade);
  }
  if (set) pose.Add(PoseFromTracks(set->always, part, age));
  return pose;
}

void Animator::Advance() {
  if (!set) return;
  if (std::exchange(mustChoose, false)) {
    // Choosing the clip that already plays does not restart it.
    if (const Playback chosen = Chosen(); chosen.clip != current.clip) Begin(chosen);
  }
  const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  age += seconds;
  if (!current.clip) return;

  sinceChange += seconds;
  // A negative pace counts as 0, so a clip can stand still but not run backwards. The fade keeps
  // its own pace.
  current.elapsed += seconds * (current.clip->speed.empty() ? 1 : std::max(GetFloat(current.clip->speed), 0.0f));
  MoveObjects();
  // Comes last because an event may change the current clip, which MoveObjects() relies on.
  SendDueEvents();
}

// Takes the first state in the set's order whose conditions all hold. A state without conditions
// fits at any time, so those listed after it are never chosen here. If none fits, the present clip
// goes on.
Animator::Playback Animator::Chosen() const {
  const auto holds = [this](const std::pair<std::string, Clip::Accepted>& condition) {
    return std::ranges::count(condition.second.values, GetInteger(condition.first)) > 0;
  };
  for (const auto& [name, clip] : set->states) {
    if (std::ranges::all_of(clip.when, holds)) return {.clip = &clip, .name = name};
  }
  return current;
}

void Animator::Begin(const Playback& next) {
  // Must come before the next clip moves anything, or that clip would take displaced positions for
  // the rest.
  RestoreObjects();
  previous = std::exchange(current, next);
  sinceChange = 0;
  // Lets a state begun by Play() or Stop() stand until a parameter changes again.
  mustChoose = false;
}

// Catches up on each event passed since the last frame, across loops if need be. With events at
// 0.2 and 0.7 in a looping clip of 1 s, a count of 3 means lap 1, index 1, due at 1.7 s.
void Animator::SendDueEvents() {
  while (current.clip && !current.clip->events.empty()) {
    const Clip& clip = *current.clip;
    const auto count = static_cast<std::int64_t>(clip.events.size());
    const std::int64_t lap = current.eventsSent / count;
    const Clip::Event& event = clip.events[current.eventsSent % count];
    if ((lap > 0 && !clip.loop) || static_cast<double>(lap) * clip.length + event.time > current.elapsed) return;

    // Counted before sending: an action that begins a clip resets the count to 0, and the
    // comparison below notices it.
    const std::int64_t sent = ++current.eventsSent;
    Owner().Send(event.action);
    // An event that has ended the clip is its last, however long the frame was.
    if (current.eventsSent != sent || (mustChoose && Chosen().clip != &clip)) return;
  }
}

void Animator::MoveObjects() {
  const Clip& clip = *current.clip;
  for (const auto& [path, track] : clip.objects) {
    Rest& rest = rests[path];
    // The rest is recorded once, when the object is first found. A path that leads nowhere is
    // skipped and tried again in the next frame.
    if (!rest.object) {
      Object* found = path == "." ? &Owner() : Owner().Find(path);
      if (!found) continue;
      rest = {found, found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
    }
    const Pose pose = track.At(current.elapsed, clip.length, clip.loop);
    // Measured from the rest, not from the present place, or the offsets would pile up frame by
    // frame.
    rest.object->SetLocalPosition(rest.position + pose.offset);
    rest.object->SetLocalRotation(rest.rotation * FromEuler(pose.turn));
    rest.object->SetLocalScale(rest.scale * pose.ScaleByAxis());
    if (Group* group = rest.object->Get<Group>()) group->SetAlpha(pose.alpha);
  }
}

void Animator::RestoreObjects() {
  for (const auto& [path, rest] : std::exchange(rests, {})) {
    if (!rest.object) continue;
    rest.object->SetLocalPosition(rest.position);
    rest.object->SetLocalRotation(rest.rotation);
    rest.object->SetLocalScale(rest.scale);
    // The alpha from before the clip is not recorded, so a group comes back fully opaque.
    if (Group* group = rest.object->Get<Group>()) group->SetAlpha(1);
  }
}

}  // namespace engine
