/*
 * Shows the current location challenge between its neighbours, with its prizes, and pays them out
 * when claimed. Progress is a single index into the list of challenges, kept in the save file and
 * read again on every load and claim, so the panel holds no copy that could go stale. GetReward
 * pays, raises the index and then tells the rest of the game; LoadLocationRewardInfo redraws
 * everything when the panel is set or a claim is announced.
 */
#include "screens/world_screen/location_reward_panel.h"

#include <fmt/core.h>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/menu_events.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"
#include "engine/ui/text.h"
#include "progression/energy/game_energy_manager.h"
#include "screens/currency/coin_or_gem_animation_event.h"
#include "screens/shop/global_shop_manager.h"
#include "world/locations/location_events.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_rewards_settings.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using engine::Vec2;

constexpr char kRewardIndexKey[] = "CurrentRewardIndex";
constexpr float kRoomsBetweenChallenges = 10;
constexpr float kLastRoom = LocationManager::kLastRoom;

const std::vector<LocationRewards>& Challenges() { return LocationManager::LocationRewards().LocationRewardSettings(); }

void Pay(const LocationRewards& reward) {
  GameCurrencyManager::Add(reward.rewardValue);
  PremiumCurrencyManager::Add(reward.stones);
  GlobalShopManager::AddKeys(TimedChest::Daily, reward.keyForChest1);
  GlobalShopManager::AddKeys(TimedChest::Weekly, reward.keyForChest2);
  if (reward.stones > 0) PubSubManager::Publish(CoinOrGemAnimationEvent{.IsCoin = false});
  // Energy is not added as an amount: it selects one of two gifts, and any other value gives none.
  if (reward.energy == GameEnergyManager::kSmallGift) GameEnergyManager::IncreaseEnergy();
  if (reward.energy == GameEnergyManager::kFullEnergy) GameEnergyManager::RestoreEnergy();
}

}  // namespace

void LocationRewardPanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  LoadLocationRewardInfo();
}

void LocationRewardPanel::GetReward() {
  // Nothing is paid and the index stays put unless the location manager allows a claim.
  if (!LocationManager::CheckIfCanGetReward()) return;
  const int index = SaveFile::Load(kRewardIndexKey, 0);
  if (rewardObject->IsActiveInHierarchy()) Pay(Challenges().at(index));
  // Stored before the calls below, so that whatever they set off already reads the next challenge.
  SaveFile::Save(kRewardIndexKey, index + 1);
  LocationManager::GetReward();
  PubSubManager::Publish<CheckNotificationForLocationChallengeEvent>();
  PubSubManager::Publish<LoadCurrentLocationDataEvent>();
}

void LocationRewardPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("rewardObject", rewardObject);
  fields.Required("coins", coins);
  fields.Required("stones", stones);
  fields.Required("energy", energy);
  fields.Required("keyForChest1", keyForChest1);
  fields.Required("keyForChest2", keyForChest2);
  fields.Required("previous", previous);
  fields.Required("current", current);
  fields.Required("next", next);
  fields.Required("locationChallengeDescription", locationChallengeDescription);
  fields.Required("getRewardButton", getRewardButton);
  fields.Action("GetReward", this, &LocationRewardPanel::GetReward);
}

void LocationRewardPanel::OnCreate() {
  PubSubManager::RegisterListener<LocationChallengeRewardClaimed>({this, &LocationRewardPanel::LoadLocationRewardInfo},
                                                                  true);
}

void LocationRewardPanel::LoadLocationRewardInfo() {
  const int last = int(Challenges().size()) - 1;
  // Claiming the last reward leaves the index one past the end. With 12 challenges a saved 12
  // becomes 11, so the last one stays on show.
  const int index = std::clamp(SaveFile::Load(kRewardIndexKey, 0), 0, last);
  const LocationRewards& reward = Challenges().at(index);
  // x is the world and y the stage within it.
  const Vec2 goal = reward.locationChallenge;
  getRewardButton->SetActive(LocationManager::CheckIfCanGetReward());
  locationChallengeDescription->SetText(fmt::format("Reach Stage {}, World {}", goal.y, goal.x));

  const Vec2 step(0, kRoomsBetweenChallenges);
  const bool opensWorld = goal.y == kRoomsBetweenChallenges;
  const bool endsWorld = goal.y == kLastRoom;
  current.Show(true, goal);
  // Goals lie 10 rooms apart, so before stage 30 of world 2 comes stage 20 of world 2. Before
  // stage 10 of world 2 comes the last room of world 1, and before stage 10 of world 1 there is
  // nothing to show.
  previous.Show(!opensWorld || goal.x > 1, opensWorld ? Vec2(goal.x - 1, kLastRoom) : goal - step);
  // After a world's last room comes stage 10 of the next world, hidden if the list ends with this
  // challenge.
  next.Show(!endsWorld || index < last, endsWorld ? Vec2(goal.x + 1, step.y) : goal + step);

  coins.Show('+', reward.rewardValue);
  stones.Show('+', reward.stones);
  energy.Show('+', reward.energy);
  keyForChest1.Show('x', float(reward.keyForChest1));
  keyForChest2.Show('x', float(reward.keyForChest2));
}

void LocationRewardPanel::Holder::Show(bool exists, Vec2 challenge) const {
  // The texts are filled in even when hidden, so a neighbour that does not exist, such as one in
  // world 0, is never seen.
  root->SetActive(exists);
  location->SetText("World " + engine::ToText(challenge.x));
  room->SetText(engine::ToText(challenge.y));
}

void LocationRewardPanel::Holder::Describe(engine::Fields& fields) {
  fields.Required("root", root);
  fields.Required("location", location);
  fields.Required("room", room);
}

void LocationRewardPanel::Prize::Show(char sign, float value) const {
  // A prize of zero hides its whole entry, so only what the challenge really gives is listed.
  root->SetActive(value > 0);
  amount->SetText(sign + engine::ToText(value));
}

void LocationRewardPanel::Prize::Describe(engine::Fields& fields) {
  fields.Required("root", root);
  fields.Required("amount", amount);
}

}  // namespace Scripts
