#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"
#include "engine/render/painter.h"

namespace engine {

class Fields;
class RandomSource;

/// One particle at one moment, in its effect's space.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  Vec2 size;
  /// Degrees, anticlockwise.
  float roll = 0;
  Color color;
};

/// One kind of particle in an effect. A particle is a function of its age and its own stream of chance, so nothing is
/// simulated. A pair of numbers is a range to draw from, unless it says otherwise; one number stands for both.
struct ParticleEmitter {
  /// Which way particles leave the middle.
  enum class Shape { Sphere, Dome, Ring, Up, Forward };
  enum class Facing {
    Camera,
    /// Towards the camera, with its right side leading.
    Motion,
    /// Towards the camera, with its right side pointing where the effect does.
    Heading,
    /// On the floor under the effect, below the figures.
    Floor,
    /// Level, at its own height and over the figures.
    Level,
  };

  /// None is a soft glow.
  Ref<Sprite> sprite;
  Blend blend = Blend::Normal;
  Facing facing = Facing::Camera;
  /// The lowest quality level that shows it.
  int quality = 0;

  /// How many come at once, after `delay` seconds, unless they come one by one at `rate` a second.
  int count = 1;
  float rate = 0;
  float delay = 0;
  Vec2 life{0.5f};

  Shape shape = Shape::Sphere;
  /// In degrees, around `Up` and `Forward`.
  float spread = 15;
  Vec3 offset;
  /// Half the sides of a box that they start in.
  Vec3 area;
  /// How far along their way they start.
  Vec2 radius;
  Vec2 speed;
  float drag = 0;
  float gravity = 0;
  /// Degrees a second around the effect's upright axis.
  float orbit = 0;
  /// They stay where they were born when the effect moves on.
  bool worldSpace = false;

  Vec2 size{0.3f};
  /// The size's factor at birth and at death. Growing slows down, shrinking speeds up.
  Vec2 grow{1};
  /// The width's factor.
  float stretch = 1;
  Vec2 roll;
  Vec2 spin;
  Color color;
  std::optional<Color> endColor;
  /// The shares of its life over which it fades in and out.
  Vec2 fade{0, 0.5f};

  void Describe(Fields& fields);
  /// None once it has died.
  std::optional<Particle> At(float age, RandomSource& chance) const;
};

}  // namespace engine
