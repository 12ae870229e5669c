/*
 * Shows the way of the shots before they are fired. While the enemy aims, a routine turns it each
 * frame, casts a path for each muzzle and copies that path into the muzzle's line. The attack
 * state ends the routine, which freezes the paths, and the blow fires and empties the lines.
 * `points` is shared by all the lines, so each cast must be drawn before the next.
 */
#include "world/enemies/attacks/shoot_aim_line.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace Scripts {
namespace {

using engine::Vec3;

constexpr float kLineHeight = 0.5f;
constexpr float kLineReach = 100;
constexpr int kRicochetRays = 4;
/// Whether the lines show, a frame at a time.
constexpr std::array kBlink{false, false, true, true, false, true, false};

}  // namespace

void ShootAimLine::Describe(engine::Fields& fields) {
  RangeAttack::Describe(fields);
  fields.Required("aimLineTemplate", aimLineTemplate);
  fields("collideLayers", collideLayers);
}

void ShootAimLine::OnCreate() {
  RangeAttack::OnCreate();
  // Lines are made just once, so the number of muzzles must not grow afterwards, or `FaceTarget`
  // would index past the end.
  aimLineRenderer.resize(Muzzles().size());
  for (auto& line : aimLineRenderer) {
    line = engine::Instantiate(*aimLineTemplate, &Owner()).Require<engine::LineRenderer>();
  }
}

void ShootAimLine::OnAimState() {
  RangeAttack::OnAimState();
  ShowLines(true);
  StartRoutine(kFaceTarget, FaceTarget());
}

void ShootAimLine::OnAttackState() {
  StopRoutine(kFaceTarget);
  StartRoutine(kDoBlink, DoBlink());
  RangeAttack::OnAttackState();
}

void ShootAimLine::AttackAction() {
  PlayAttackSound();
  RangeAttack::AttackAction();
  // The blow can fall in the middle of the blinking, with the lines left on. Taking their points
  // away clears them either way.
  StopRoutine(kDoBlink);
  EmptyLines();
}

void ShootAimLine::StopAttack() {
  EmptyLines();
  RangeAttack::StopAttack();
}

void ShootAimLine::Die() {
  RangeAttack::Die();
  ShowLines(false);
}

engine::Routine ShootAimLine::FaceTarget() {
  while (true) {
    TurnTowards(FacingTarget());
    for (std::size_t i = 0; const engine::Object* muzzle : Muzzles()) {
      CastAimLine(WayTo(muzzle->Position()));
      CastVisibleAimLine(*aimLineRenderer[i++]);
    }
    co_await engine::NextFrame{};
  }
}

Vec3 ShootAimLine::LineStart() const { return ObjectPosition() + engine::kUp * kLineHeight; }

void ShootAimLine::CastAimLine(Vec3 direction) {
  points.clear();
  // A miss ends the path early. If the first ray meets nothing, the line is left with its start
  // alone.
  for (int rays = controller->IsRicochet() ? kRicochetRays : 1; rays > 0; --rays) {
    const auto hit =
        engine::Physics::Raycast(points.empty() ? LineStart() : points.back(), direction, kLineReach, collideLayers);
    if (!hit) break;
    // A hair off the surface, or the next ray would meet it again at once.
    points.push_back(hit->point + hit->normal * 0.01f);
    // A direction of (0.6, 0, 0.8) that meets a wall with the normal (-1, 0, 0) goes on as (-0.6,
    // 0, 0.8).
    direction = glm::reflect(direction, hit->normal);
  }
}

void ShootAimLine::CastVisibleAimLine(engine::LineRenderer& line) const {
  // Starting again from one point drops the bounces of a longer path drawn the frame before.
  line.SetPositions({LineStart()});
  for (int i = 0; i < std::ssize(points); ++i) line.SetPosition(i + 1, points[i]);
}

engine::Routine ShootAimLine::DoBlink() {
  // The last step leaves the lines off, and the next `OnAimState` shows them again.
  for (const bool isShown : kBlink) {
    ShowLines(isShown);
    co_await engine::NextFrame{};
  }
}

void ShootAimLine::ShowLines(bool isShown) const {
  for (const auto& line : aimLineRenderer) line->SetEnabled(isShown);
}

void ShootAimLine::EmptyLines() const {
  for (const auto& line : aimLineRenderer) line->SetPositions({});
}

}  // namespace Scripts
