#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/pose.h"
#include "engine/render/listed.h"

namespace engine {

struct AnimationSet;
struct Clip;

/// Plays the clip of its set that its parameters call for. A clip's events call the action of that name on the
/// components of the animator's object, whether or not anything is drawn; the parts of a model are only posed when
/// the `Model` beside it asks.
///
/// A changed parameter takes effect in the frame's animation step. Deactivating the object forgets the clip and keeps
/// the parameters.
class Animator : public Listed<Animator> {
 public:
  /// The frame's animation step.
  static void AdvanceAll();

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Writing the value that a parameter already has restarts nothing.
  void SetInteger(std::string_view name, int value);
  /// 0 until it is set.
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  /// 1 until it is set.
  float GetFloat(std::string_view name) const;

  /// Plays that state from its start, until a parameter changes. Throws when the set has no such state.
  void Play(std::string_view state);
  /// Returns to rest until `Play` is called or a parameter changes.
  void Stop();
  /// The name of the state that is playing; empty when none is.
  std::string_view CurrentState() const { return current.name; }

  /// The present pose of the model's part of that name.
  Pose PoseOf(std::string_view part) const;

 private:
  struct Playback {
    const Clip* clip = nullptr;
    std::string_view name;
    double elapsed = 0;
    /// Counted on through the loops.
    std::int64_t eventsSent = 0;
  };

  /// Where an object that a clip moves stood before.
  struct Rest {
    Ref<Object> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void Advance();
  Playback Chosen() const;
  void Begin(const Playback& next);
  void SendDueEvents();
  void MoveObjects();
  void RestoreObjects();

  Ref<AnimationSet> set;
  bool unscaledTime = false;

  std::map<std::string, int, std::less<>> integers;
  std::map<std::string, float, std::less<>> floats;
  bool mustChoose = true;
  Playback current;
  /// The clip that is fading out, held at the moment it was left.
  Playback previous;
  float sinceChange = 0;
  /// The clock of the motions that never stop.
  double age = 0;
  std::map<std::string_view, Rest> rests;
};

}  // namespace engine
