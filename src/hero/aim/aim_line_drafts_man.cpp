/*
 * Rebuilds the path of a bouncing shot in every frame. From the hero it casts a ray, records the
 * stretch and the normal, and casts again from the hit in the mirrored direction, up to six times.
 */
#include "hero/aim/aim_line_drafts_man.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"

namespace Scripts {
namespace {

constexpr int kMostSegments = 6;
constexpr float kSegmentLength = 100;
constexpr engine::Color kYellow{1, 1, 0, 1};

}  // namespace

void AimLineDraftsMan::Describe(engine::Fields& fields) {
  fields.Required("playerTransform", playerTransform);
  fields("collidableLayers", collidableLayers);
}

void AimLineDraftsMan::OnFrame() {
  lines.clear();
  engine::Vec3 start = playerTransform->Position() + engine::kUp;
  engine::Vec3 direction = playerTransform->Forward();
  for (int segment = 0; segment < kMostSegments; ++segment) {
    const auto hit = engine::Physics::Raycast(start, direction, kSegmentLength, collidableLayers);
    // A ray that meets nothing ends the trace and leaves no line of its own.
    if (!hit) return;
    lines.push_back({start, hit->point, kYellow});
    lines.push_back({hit->point, hit->point + hit->normal, engine::kBlack});
    // A heading of (1, 0, 1) against a normal of (-1, 0, 0) becomes (-1, 0, 1).
    direction = glm::reflect(direction, hit->normal);
    start = hit->point;
  }
}

}  // namespace Scripts
