/*
 * An attack by a straight beam that aims, locks and then strikes. While aiming, FaceTarget turns
 * the enemy and records in hitPoint where its line of sight ends. The attack state stops that
 * routine, which freezes hitPoint, and AttackAction strikes along the frozen line. Damage is
 * decided once, at that moment; the Flare that follows is only for show.
 */
#include "world/enemies/attacks/beam_aim_line.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"
#include "world/rooms/hero_contact.h"
#include "world/rooms/passing_effect.h"

namespace Scripts {
namespace {

using engine::Vec3;

constexpr float kBeamReach = 100;
constexpr float kFlareTime = 0.35f;

}  // namespace

void BeamAimLine::Describe(engine::Fields& fields) {
  RangeAttack::Describe(fields);
  fields.Required("aimLineRenderer", aimLineRenderer);
  fields("collideLayers", collideLayers);
  fields.Required("beamRenderer", beamRenderer);
  fields("beamRadius", beamRadius);
  fields("beamStart", beamStart);
  fields("endEffect", endEffect);
}

void BeamAimLine::OnAimState() {
  RangeAttack::OnAimState();
  // Gives the beam no length until a ray hits something, so that an end point from an earlier
  // attack isn't used again.
  hitPoint = Origin();
  StartRoutine(kFaceTarget, FaceTarget());
}

void BeamAimLine::OnAttackState() {
  RangeAttack::OnAttackState();
  StopRoutine(kFaceTarget);
}

void BeamAimLine::StopAttack() {
  RangeAttack::StopAttack();
  aimLineRenderer->SetPositions({});
  beamRenderer->SetPositions({});
}

void BeamAimLine::Die() {
  RangeAttack::Die();
  StopAttack();
}

engine::Routine BeamAimLine::FaceTarget() {
  while (true) {
    // Taken a frame before the turn, so the aim trails a moving hero slightly.
    const engine::Quat goal = FacingTarget();
    co_await engine::NextFrame{};
    TurnTowards(goal);
    // A ray that hits nothing leaves the last end point and the drawn line as they were.
    if (const auto hit = engine::Physics::Raycast(Origin(), ObjectTransform().Forward(), kBeamReach, collideLayers)) {
      hitPoint = hit->point;
      aimLineRenderer->SetPositions({Origin(), hitPoint});
    }
    co_await engine::NextFrame{};
  }
}

void BeamAimLine::AttackAction() {
  PlayAttackSound();
  aimLineRenderer->SetPositions({});
  const Vec3 beam = hitPoint - Origin();
  // The offset is capped at the beam's length: with beamStart 2 and a wall 1.5 away, the beam
  // starts at the wall and not behind it.
  const Vec3 start = Origin() + engine::Normalized(beam) * std::min(beamStart, glm::length(beam));
  beamRenderer->SetPositions({start, hitPoint});
  for (const Vec3& end : {start, hitPoint}) PlayEffect(endEffect, end);
  StartRoutine(Flare());
  if (!controller->Target() || !IsOnBeam(TargetPosition())) return;
  Hurt(controller->Target()->Require<PlayerHealthBehaviour>(), DamageValue(), DamageSourceType::EnemyRange);
}

engine::Routine BeamAimLine::Flare() {
  for (float left = kFlareTime; left > 0; left -= engine::Time::Delta()) {
    // Shrinks evenly to nothing: at a beamRadius of 0.5 the width starts at 0.75 and is 0.375 at
    // half time.
    beamRenderer->SetWidth(1.5f * beamRadius * left / kFlareTime);
    co_await engine::NextFrame{};
  }
  beamRenderer->SetPositions({});
}

Vec3 BeamAimLine::Origin() const { return ObjectPosition() + engine::kUp; }

bool BeamAimLine::IsOnBeam(const Vec3& place) const {
  const Vec3 beam = WayTo(hitPoint);
  const Vec3 along = engine::Normalized(beam);
  // The clamp keeps the nearest point between the two ends. On a beam of length 10, a place 12
  // along it is measured from the end, 2 away, and so is missed at a radius of 0.5.
  const Vec3 nearest = along * glm::clamp(glm::dot(WayTo(place), along), 0.0f, glm::length(beam));
  return glm::distance(nearest, WayTo(place)) <= beamRadius;
}

}  // namespace Scripts
