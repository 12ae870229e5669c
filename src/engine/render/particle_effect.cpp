/*
 * Plays and draws a group of particle emitters without storing any particle. OnFrame advances a
 * clock, and Draw works out from that clock, the seed and the emitters' settings which particles
 * are alive and where. Play resets the clock and picks the seed, Stop only brings the end of
 * births forward, and OnFrame ends the effect once the longest life has passed after that. For
 * emitters in world space the object's past places are kept too, so that a particle stays where it
 * was born.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// As the end of births, this marks an effect that loops and has not been stopped.
constexpr float kNever = std::numeric_limits<float>::max();
/// At the lowest quality, emitters with more particles than this leave out every second one.
constexpr int kCrowd = 4;

}  // namespace

void ParticleEffect::Play() {
  // A loop that was stopped and is dying out does start again, as does a single run, and both lose
  // the particles they still had.
  if (isPlaying && endOfBirths == kNever) return;
  isPlaying = true;
  clock = 0;
  endOfBirths = looping ? kNever : Duration();
  // Fixed for the whole run, since every frame derives the particles' random values from it again.
  seed = Random::Looks().Range(0, std::numeric_limits<int>::max());
  footprints.clear();
}

// The minimum keeps a later second call from moving the end back and prolonging the effect.
void ParticleEffect::Stop() { endOfBirths = std::min(endOfBirths, clock); }

// Covers the latest delay, or DrawEmitter would drop that burst as born too late: a duration of 0
// with delays of 0 and 0.3 gives 0.3.
float ParticleEffect::Duration() const {
  float longest = duration;
  for (const ParticleEmitter& emitter : emitters) longest = std::max(longest, emitter.delay);
  return longest;
}

float ParticleEffect::MaxLifetime() const {
  float longest = 0;
  for (const ParticleEmitter& emitter : emitters) longest = std::max(longest, emitter.life.y);
  return longest;
}

void ParticleEffect::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("emitters", emitters);
  fields("duration", duration);
  fields("looping", looping);
  fields("playOnEnable", playOnEnable);
  fields("removeWhenDone", removeWhenDone);
  fields("tint", tint);
  fields.Action("Play", this, &ParticleEffect::Play);
  fields.Action("Stop", this, &ParticleEffect::Stop);
}

void ParticleEffect::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
  Drawable::OnDisable();
  isPlaying = false;
}

void ParticleEffect::OnFrame() {
  if (!isPlaying) return;
  clock += Time::Delta();
  // The lives really drawn are not known here, so the longest possible one is waited for: births
  // that end at 1 with lives of up to 0.5 finish at 1.5.
  if (clock < endOfBirths || clock - endOfBirths < MaxLifetime()) return;
  isPlaying = false;
  if (removeWhenDone) Owner().Destroy();
}

void ParticleEffect::Draw(Painter& painter, const View& view, DrawStage stage) {
  if (!isPlaying) return;
  // Noted before the emitters are drawn, so that PositionAt finds a place for particles born since
  // the last frame.
  if (stage == DrawStage::Ground && std::ranges::any_of(emitters, &ParticleEmitter::worldSpace)) LeaveFootprint();
  for (std::size_t index = 0; index < emitters.size(); ++index) {
    const bool onGround = emitters[index].facing == ParticleEmitter::Facing::Floor;
    if (onGround == (stage == DrawStage::Ground) && emitters[index].quality <= Graphics::QualityLevel()) {
      DrawEmitter(painter, view, index);
    }
  }
}

void ParticleEffect::DrawEmitter(Painter& painter, const View& view, std::size_t index) const {
  const ParticleEmitter& emitter = emitters[index];
  const bool repeats = emitter.rate > 0 || (looping && duration > 0);
  const float interval = emitter.rate > 0 ? 1 / emitter.rate : duration;
  const float since = clock - emitter.delay;
  // Only waves that can still have living particles are visited. At a rate of 4, no delay, lives
  // of up to 0.5 and a clock of 2, the interval is 0.25 and the waves are 6 to 8. Before the delay
  // has passed, the last wave is negative and the loop does not run.
  const int firstWave = repeats ? std::max(static_cast<int>(std::ceil((since - emitter.life.y) / interval)), 0) : 0;
  const int lastWave = repeats ? static_cast<int>(std::floor(since / interval)) : 0;
  // Estimates the crowd as the burst or as the rate times the longest life: 10 a second living up
  // to 0.5 make 5, which is over the limit.
  const bool thinned =
      Graphics::QualityLevel() == 0 && std::max<float>(emitter.count, emitter.rate * emitter.life.y) > kCrowd;
  const Vec3 here = Owner().DrawnPosition();

  for (int wave = firstWave; wave <= lastWave; ++wave) {
    const float birth = emitter.delay + wave * interval;
    if (birth > endOfBirths) break;
    for (int number = wave * emitter.count; number < (wave + 1) * emitter.count; ++number) {
      if (thinned && number % 2 == 1) continue;
      // Each particle has its own stream, so it keeps its values from frame to frame and skipping
      // a neighbour does not change it. Seed, number and emitter index start at bits 0, 32 and 56,
      // and stay apart for the first 2^24 numbers.
      RandomSource chance(seed ^ (std::uint64_t{index} << 56) ^ (static_cast<std::uint64_t>(number) << 32));
      if (const auto particle = emitter.At(clock - birth, chance)) {
        DrawParticle(painter, view, emitter, *particle, emitter.worldSpace ? PositionAt(birth) : here);
      }
    }
  }
}

void ParticleEffect::DrawParticle(Painter& painter, const View& view, const ParticleEmitter& emitter, Particle particle,
                                  Vec3 origin) const {
  using Facing = ParticleEmitter::Facing;
  const Vec3 forward = Owner().Forward();
  // The x scale stands for all axes, in positions and sizes alike.
  const float scale = Owner().Scale().x;
  const Quat rotation = Owner().Rotation();
  Vec3 position = origin + rotation * (particle.position * scale);
  if (emitter.facing == Facing::Floor) position.y = 0;

  const float roll = glm::radians(particle.roll);
  switch (emitter.facing) {
    case Facing::Camera: painter.SetTransform(Turned(view, position, {std::cos(roll), std::sin(roll)})); break;
    case Facing::Motion:
      painter.SetTransform(Turned(view, position, view.Flatten(rotation * particle.velocity)));
      break;
    case Facing::Heading: painter.SetTransform(Turned(view, position, view.Flatten(forward))); break;
    case Facing::Floor:
    case Facing::Level: painter.SetTransform(OnFloor(view, position, FromYaw(-particle.roll) * forward)); break;
  }
  // Centred on zero because the transform already holds the place and the turn.
  const Rect rect = Rect::Around({}, particle.size * scale);
  if (emitter.sprite) {
    painter.DrawSprite(emitter.sprite.Get(), rect, {.tint = particle.color * tint, .blend = emitter.blend});
  } else {
    painter.DrawSpot(Spot::Glow, rect, particle.color * tint, emitter.blend);
  }
}

void ParticleEffect::LeaveFootprint() {
  const float oldest = clock - MaxLifetime();
  // No living particle is older than this. Replacing an entry of the same clock keeps one per
  // moment, in the rising order that PositionAt's binary search needs.
  std::erase_if(footprints,
                [&](const Footprint& footprint) { return footprint.time < oldest || footprint.time == clock; });
  footprints.push_back({clock, Owner().DrawnPosition()});
}

Vec3 ParticleEffect::PositionAt(float time) const {
  // Takes the first footprint at or after the birth, without blending: with footprints at 1.0 and
  // 1.1, a birth at 1.05 gets the one at 1.1.
  const auto after = std::ranges::lower_bound(footprints, time, {}, &Footprint::time);
  return after == footprints.end() ? Owner().DrawnPosition() : after->position;
}

}  // namespace engine
