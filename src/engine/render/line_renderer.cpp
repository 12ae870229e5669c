/*
 * Turns stored positions into world-space points, kinked at random when `jitter` is above 0, and
 * hands them to `look` in the Air stage.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kKinksPerUnit = 2.5f;
constexpr double kCracklesPerSecond = 20;

}  // namespace

void LineRenderer::SetPosition(int index, Vec3 position) {
  // Growing fills any gap with the new position: index 3 on an empty list sets 0 to 3 alike.
  if (index >= std::ssize(positions)) positions.resize(index + 1, position);
  positions.at(index) = position;
}

void LineRenderer::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("positions", positions);
  fields("useWorldSpace", useWorldSpace);
  fields("jitter", jitter);
  look.Describe(fields);
}

void LineRenderer::Draw(Painter& painter, const View& view, DrawStage stage) {
  if (stage != DrawStage::Air) return;
  // The seed, and the kinks with it, holds for a twentieth of a second: 1.27 s gives 25, and 1.32
  // s gives 26.
  RandomSource crackle(static_cast<std::uint64_t>(Time::SinceStart() * kCracklesPerSecond));
  std::vector<Vec3> points;
  for (const Vec3& position : positions) {
    const Vec3 to = useWorldSpace ? position : Owner().ToWorld(position);
    if (jitter > 0 && !points.empty()) {
      const Vec3 from = points.back();
      const Vec3 side = Normalized(glm::cross(to - from, view.forward));
      // A stretch of 4 units is cut into 10 parts by 9 kinks; one shorter than 0.8 stays straight.
      const int kinks = static_cast<int>(glm::distance(from, to) * kKinksPerUnit);
      for (int i = 1; i < kinks; ++i) {
        points.push_back(Lerp(from, to, static_cast<float>(i) / kinks) + side * crackle.Range(-jitter, jitter));
      }
    } else if (points.size() > 1) {
      // With one point for both its stretches, a sharp corner would pinch them.
      points.push_back(points.back());
    }
    points.push_back(to);
  }
  look.Draw(painter, view, points);
}

}  // namespace engine
