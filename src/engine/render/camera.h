#pragma once

#include "engine/math/color.h"
#include "engine/render/listed.h"
#include "engine/render/view.h"
#include "engine/scene/layers.h"

namespace engine {

/// An orthographic camera that looks along its object's forward axis. It can follow an object and shake.
///
/// The main one draws the world behind the interface. Any other is seen only where the interface paints it.
class Camera : public Listed<Camera> {
 public:
  /// Null when no main camera is enabled.
  static Camera* Main();
  /// The application's step: moves every camera after what it follows.
  static void UpdateAll();

  /// Half the height of what it sees, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size) { orthographicSize = size; }
  /// The screen's width divided by its height.
  float Aspect() const;
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color color) { backgroundColor = color; }
  bool Sees(const Object& object) const { return cullingMask.Contains(object.Layer()); }

  /// It follows along z only, and shows nothing beyond the enabled `CameraLimit`s.
  Object* Follow() const { return follow.Get(); }
  void SetFollow(Object* target) { follow = target; }

  /// The shake's reach in tenths of a world unit, and its speed; at 1 it swings about six times a second.
  float AmplitudeGain() const { return amplitudeGain; }
  void SetAmplitudeGain(float gain) { amplitudeGain = gain; }
  float FrequencyGain() const { return frequencyGain; }
  void SetFrequencyGain(float gain) { frequencyGain = gain; }

  Vec2 WorldToCanvas(Vec3 world) const { return GetView().ToCanvas(world); }
  /// What it sees when it fills the canvas, or a part of that size.
  View GetView() const;
  View GetView(Vec2 canvasSize) const;

  void Describe(Fields& fields) override;

 private:
  void Update();

  bool isMain = true;
  float orthographicSize = 11.56f;
  Color backgroundColor = kBlack;
  LayerMask cullingMask = LayerMask::All();
  Ref<Object> follow;
  /// How far ahead of its target it looks, along z.
  float lookAhead = 1.5f;
  /// The seconds in which it closes about two thirds of the distance.
  float damping = 0.16f;
  float amplitudeGain = 0;
  float frequencyGain = 0;

  float noisePhase = 0;
  Vec2 shake{0};
  /// Where it wanted to be in the last frame, along its up axis.
  std::optional<float> lastGoal;
};

}  // namespace engine
