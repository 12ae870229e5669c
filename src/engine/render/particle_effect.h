#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"

namespace engine {

/// Sparks, smoke and flashes, turned and scaled with their object. It keeps only a clock, which runs on game time
/// whether or not anything is drawn.
class ParticleEffect : public Drawable {
 public:
  ParticleEffect() { order = kUsualOrder; }

  /// Starts it from the beginning, unless it loops and is already playing.
  void Play();
  /// No more particles are born; those there are live out their lives.
  void Stop();
  /// True until the last particle has gone.
  bool IsPlaying() const { return isPlaying; }
  /// For how many seconds particles are born, unless it loops.
  float Duration() const;
  float MaxLifetime() const;
  /// Multiplies every particle's colour.
  void SetTint(Color value) { tint = value; }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Draw(Painter& painter, const View& view, DrawStage stage) override;

 private:
  static constexpr int kUsualOrder = 10;

  struct Footprint {
    float time;
    Vec3 position;
  };

  void DrawEmitter(Painter& painter, const View& view, std::size_t index) const;
  void DrawParticle(Painter& painter, const View& view, const ParticleEmitter& emitter, Particle particle,
                    Vec3 origin) const;
  void LeaveFootprint();
  Vec3 PositionAt(float time) const;

  std::vector<ParticleEmitter> emitters;
  float duration = 0;
  /// Emitters with a rate go on; the others come again every `duration`.
  bool looping = false;
  bool playOnEnable = true;
  /// Its object is destroyed when the last particle has gone.
  bool removeWhenDone = false;
  Color tint;

  bool isPlaying = false;
  float clock = 0;
  /// When the last particle may be born.
  float endOfBirths = 0;
  std::uint64_t seed = 0;
  /// Where it has lately been, the oldest first.
  std::vector<Footprint> footprints;
};

}  // namespace engine
