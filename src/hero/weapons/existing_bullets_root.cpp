/*
 * Keeps four lists of objects that mark where bullets start, and adds to them as events from
 * abilities arrive. Forward and backward roots form rows that are centred again as they grow; side
 * and diagonal ones come in pairs at fixed points. Creating the component only registers
 * listeners, so there is no root until Reset or an event adds one.
 */
#include "hero/weapons/existing_bullets_root.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "hero/weapons/bullet_root_events.h"

namespace Scripts {
namespace {

/// How far from the model's middle the roots stand, along each axis.
constexpr float kReach = 0.25f;
/// Roots beyond this many stay at the model's origin.
constexpr std::size_t kMostSpreadRoots = 3;

}  // namespace

void ExistingBulletsRoot::Describe(engine::Fields& fields) {
  fields.Required("distanceBetweenRoots", distanceBetweenRoots);
  fields("rootYPosition", rootYPosition);
}

void ExistingBulletsRoot::OnCreate() {
  using Self = ExistingBulletsRoot;
  PubSubManager::RegisterListener<AddForwardBulletRootEvent>({this, &Self::AddForwardBulletRoot}, true);
  PubSubManager::RegisterListener<AddBackwardBulletRootEvent>({this, &Self::AddBackwardBulletRoot}, true);
  PubSubManager::RegisterListener<AddDiagonBulletsRootEvent>({this, &Self::AddDiagonBulletRoot}, true);
  PubSubManager::RegisterListener<AddSideBulletsRootEvent>({this, &Self::AddSideBulletRoot}, true);
}

void ExistingBulletsRoot::Reset() {
  for (Roots* group : {&forwardBulletsRoot, &backwardBulletsRoot, &sideBulletsRoot, &diagonBulletsRoot}) {
    // Destroyed before the list is cleared, while the references to the objects are still at hand.
    for (const auto& root : *group) root->Destroy();
    group->clear();
  }
  AddForwardBulletRoot();
}

void ExistingBulletsRoot::AddForwardBulletRoot() { AddParallel(forwardBulletsRoot, kReach); }
void ExistingBulletsRoot::AddBackwardBulletRoot() { AddParallel(backwardBulletsRoot, -kReach); }
void ExistingBulletsRoot::AddDiagonBulletRoot() { AddPair(diagonBulletsRoot, kReach); }
void ExistingBulletsRoot::AddSideBulletRoot() { AddPair(sideBulletsRoot, 0); }

engine::Object& ExistingBulletsRoot::AddRoot(Roots& group) {
  return *group.emplace_back(engine::Object::Create("Bullet Root", &Owner()));
}

void ExistingBulletsRoot::AddParallel(Roots& group, float z) {
  AddRoot(group);
  // A fourth root joins the list but is not placed, and the row of three stays as it is.
  if (group.size() > kMostSpreadRoots) return;
  // Centres the row: with a distance of 0.2, two roots stand at -0.1 and 0.1, three at -0.2, 0 and
  // 0.2.
  float x = -distanceBetweenRoots * float(group.size() - 1) / 2;
  for (const auto& root : group) {
    root->SetLocalPosition({x, rootYPosition, z});
    x += distanceBetweenRoots;
  }
}

// A second pair in the same group lands on the same two points as the first.
void ExistingBulletsRoot::AddPair(Roots& group, float z) {
  for (const float x : {kReach, -kReach}) AddRoot(group).SetLocalPosition({x, rootYPosition, z});
}

}  // namespace Scripts
