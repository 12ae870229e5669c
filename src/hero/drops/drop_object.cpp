/*
 * Carries one dropped item from the floor to the hero and announces it through the subclass.
 * SetWeaponInfo fills it in, LevelComplete starts the flight in Collect, and contact with the hero
 * destroys the object. Destruction leads to Settle, which CollectAllLying also reaches directly
 * through an event, and isSettled keeps the announcement to one.
 */
#include "hero/drops/drop_object.h"

#include <utility>

#include "core/events/pub_sub_manager.h"
#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/log.h"
#include "engine/time/time.h"

namespace Scripts {
namespace {

constexpr float kFlightDelay = 0.15f;
constexpr float kFlightSpeed = 30;
constexpr float kArrivalDistance = 0.01f;

struct CollectLyingItemsEvent {};

}  // namespace

void DropObject::CollectAllLying() { PubSubManager::Publish<CollectLyingItemsEvent>(); }

void DropObject::Describe(engine::Fields& fields) { fields.Required("glow", glow); }

void DropObject::SetWeaponInfo(const ItemReviewData& weapon, engine::Ref<engine::Object> player) {
  item = weapon;
  playerTransform = std::move(player);
  ShowItem(weapon);
  glow->SetColor(weapon.Rarity->rarityColor);
  // Walking over the item does nothing until Collect turns the collider back on.
  Owner().Require<engine::Collider>().SetEnabled(false);
}

void DropObject::OnCreate() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &DropObject::OnGameStateChange}, true);
  PubSubManager::RegisterListener<CollectLyingItemsEvent>({this, &DropObject::Settle}, true);
}

void DropObject::OnDestroy() { Settle(); }

void DropObject::OnTriggerEnter(engine::Collider& other) {
  if (other.HasTag(Tags::Player)) Owner().Destroy();
}

void DropObject::OnGameStateChange(const GameStateChangeEvent& event) {
  if (event.GameState == GameState::LevelComplete) StartRoutine(Collect());
  // Marked as settled before the destruction, so that OnDestroy finds nothing left to announce.
  // PreGame leaves the flag alone, so an item still lying then is announced.
  if (event.GameState == GameState::Menu) isSettled = true;
  if (event.GameState == GameState::Menu || event.GameState == GameState::PreGame) Owner().Destroy();
}

engine::Routine DropObject::Collect() {
  co_await engine::Seconds{kFlightDelay};
  Owner().Require<engine::Collider>().SetEnabled(true);
  glow->Owner().SetActive(false);
  // The flight normally ends in OnTriggerEnter. If the hero disappears first, the item is
  // destroyed below and still announced through OnDestroy.
  while (playerTransform && glm::distance(playerTransform->Position(), Owner().Position()) > kArrivalDistance) {
    const float step = kFlightSpeed * engine::Time::Delta();
    Owner().SetPosition(engine::MoveTowards(Owner().Position(), playerTransform->Position(), step));
    co_await engine::NextFrame{};
  }
  if (!playerTransform) Owner().Destroy();
}

void DropObject::Settle() {
  // The flag is set before Destroy, so the call that comes back through OnDestroy returns here.
  if (std::exchange(isSettled, true)) return;
  Owner().Destroy();
  engine::Guarded(Owner().Name(), [this] { Announce(item); });
}

}  // namespace Scripts
