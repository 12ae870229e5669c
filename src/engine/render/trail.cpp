/*
 * Lays, ages and paints a ribbon behind an object, all within Draw. The points and the times at
 * which they were laid are two parallel lists, newest first, and must grow and shrink together.
 */
#include "engine/render/trail.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// Between them the newest point moves along with the object.
constexpr float kPointsInATrail = 6;

}  // namespace

Trail::Trail() {
  order = -1;
  look.width = 0.2f;
  look.endWidth = 0;
}

void Trail::SetColor(Color color) {
  look.color = color;
  look.endColor = color.WithAlpha(0);
}

void Trail::Clear() {
  points.clear();
  laidAt.clear();
}

void Trail::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("time", time);
  fields("emitting", emitting);
  look.Describe(fields);
}

void Trail::OnDisable() {
  // Clearing keeps a trail that is enabled again elsewhere from stretching back to its old place.
  Drawable::OnDisable();
  Clear();
}

void Trail::Draw(Painter& painter, const View& view, DrawStage stage) {
  if (stage != DrawStage::Air) return;
  const double now = Time::SinceStart();
  if (emitting) {
    // The newest point follows the object until it is a sixth of the trail's time younger than the
    // next, 0.025 s at the default 0.15; then it stays put and a new one takes over.
    if (points.size() < 2 || laidAt[0] - laidAt[1] >= time / kPointsInATrail) {
      points.emplace(points.begin());
      laidAt.emplace(laidAt.begin());
    }
    points[0] = Owner().DrawnPosition();
    laidAt[0] = now;
  }
  const double oldest = now - time;
  // The oldest point goes only once its neighbour is too old as well, so the piece that crosses
  // the age limit is kept for shortening.
  while (!points.empty() && laidAt[points.size() - std::min<std::size_t>(points.size(), 2)] <= oldest) {
    points.pop_back();
    laidAt.pop_back();
  }
  // With no points `last` wraps round to a huge number, but the size is tested before it is used
  // as an index. For times of 1.00 and 1.04 and a limit of 1.01, the end moves a quarter of the
  // way to its neighbour, so the tail shrinks smoothly.
  if (const std::size_t last = points.size() - 1; points.size() >= 2 && laidAt[last] < oldest) {
    points[last] = Lerp(points[last], points[last - 1],
                        static_cast<float>((oldest - laidAt[last]) / (laidAt[last - 1] - laidAt[last])));
    laidAt[last] = oldest;
  }
  if (!look.endColor) SetColor(look.color);
  look.Draw(painter, view, points);
}

}  // namespace engine
