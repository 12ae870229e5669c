/*
 * Computes a single particle at a given age from the emitter's settings and a stream of chance.
 * Position, speed, size and colour are direct formulas of the age, so no earlier frame is needed.
 * At draws its random values anew on each call, so the caller must pass a stream in the same
 * starting state each time to follow the same particle.
 */
#include "engine/render/particle_emitter.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace engine {
namespace {

Vec3 Direction(ParticleEmitter::Shape shape, float spread, RandomSource& chance) {
  using Shape = ParticleEmitter::Shape;
  const float around = glm::radians(chance.Range(0.0f, 360.0f));
  // This is a cosine, and drawing it evenly spreads directions evenly over the cone, where an
  // evenly drawn angle would crowd the axis. A spread of 60 draws from 0.5 to 1.
  float lowest = std::cos(glm::radians(spread));
  if (shape == Shape::Sphere) lowest = -1;
  if (shape == Shape::Dome) lowest = 0;
  const float along = shape == Shape::Ring ? 0 : chance.Range(lowest, 1.0f);
  // The maximum keeps a rounding error from putting a negative number under the root.
  const Vec2 across = Vec2(std::sin(around), std::cos(around)) * std::sqrt(std::max(1 - along * along, 0.0f));
  return shape == Shape::Forward ? Vec3(across, along) : Vec3(across.x, along, across.y);
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("blend", blend);
  fields("facing", facing);
  fields("quality", quality);
  fields("count", count);
  fields("rate", rate);
  fields("delay", delay);
  fields("life", life);
  fields("shape", shape);
  fields("spread", spread);
  fields("offset", offset);
  fields("area", area);
  fields("radius", radius);
  fields("speed", speed);
  fields("drag", drag);
  fields("gravity", gravity);
  fields("orbit", orbit);
  fields("worldSpace", worldSpace);
  fields("size", size);
  fields("grow", grow);
  fields("stretch", stretch);
  fields("roll", roll);
  fields("spin", spin);
  fields("color", color);
  fields("endColor", endColor);
  fields("fade", fade);
}

std::optional<Particle> ParticleEmitter::At(float age, RandomSource& chance) const {
  const auto draw = [&](Vec2 range) { return chance.Range(range.x, range.y); };
  const float lived = age / draw(life);
  // Written as a negation so that NaN, from an age of 0 over a life of 0, also counts as dead.
  if (!(lived >= 0 && lived < 1)) return std::nullopt;

  const Vec3 direction = Direction(shape, spread, chance);
  const Vec3 start = area * Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})} + direction * draw(radius);
  const Vec3 launch = direction * draw(speed);
  const float slowed = std::exp(-drag * age);
  // The integral of the slowing speed, which nears 1 / drag: a drag of 2 never carries a particle
  // further than half a second of its launch speed. Without drag the formula would divide by zero.
  const float travel = drag > 0 ? (1 - slowed) / drag : age;

  Particle particle;
  particle.position = start + launch * travel - kUp * (gravity * age * age / 2);
  // Turned before the offset is added, so the offset itself does not circle.
  if (orbit != 0) particle.position = FromYaw(orbit * age) * particle.position;
  particle.position += offset;
  particle.velocity = launch * slowed - kUp * (gravity * age);

  // Halfway through life, growth has covered 0.875 of its range and shrinking 0.25.
  const float eased = grow.y > grow.x ? 1 - std::pow(1 - lived, 3.0f) : lived * lived;
  // Scales the longer side to 1, so `size` means that side whatever the sprite's shape.
  const Vec2 proportions = sprite ? sprite->Size() / std::max(sprite->Size().x, sprite->Size().y) : Vec2(1);
  particle.size = proportions * Vec2(stretch, 1) * (draw(size) * Lerp(grow.x, grow.y, eased));
  particle.roll = draw(roll);
  particle.roll += draw(spin) * age;

  particle.color = Lerp(color, endColor.value_or(color), lived);
  // A fade of 0 never passes these tests, so nothing is divided by zero. With a fade-out of 0.5,
  // alpha is halved at 0.75 of the life.
  if (lived < fade.x) particle.color.a *= lived / fade.x;
  if (1 - lived < fade.y) particle.color.a *= (1 - lived) / fade.y;
  return particle;
}

}  // namespace engine
