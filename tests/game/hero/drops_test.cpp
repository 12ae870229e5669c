#include "core/ui/panel_events.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "framework/global_context.h"
#include "game/event_recorder.h"
#include "game/run_test.h"
#include "hero/drops/drop_events.h"
#include "hero/drops/drop_object.h"
#include "hero/drops/dropped_text.h"
#include "hero/drops/experience_object.h"
#include "hero/ultimates/ultimate_events.h"
#include "progression/items/item_data.h"
#include "screens/hud/collected_items.h"
#include "world/enemies/enemy_drop_events.h"
#include "world/enemies/enemy_events.h"

namespace testing {
namespace {

using Scripts::DropObject;
using Scripts::ExperienceObject;
using Scripts::GameState;
using Scripts::GameStateManager;
using Scripts::PlayerLevelManager;
using Scripts::PubSubManager;

class Drops : public RunTest {
 protected:
  static void SetLoot(const std::string& cells) {
    Brimsel::GlobalContext::Flight().FlightData().at("LootTable").AddData("pk_Id=0;" + cells);
  }
};

TEST_F(Drops, OrbsLieUntilTheRoomIsClearedAndThenBringItsWholeExperience) {
  StartRun();
  GoToRoom(1);
  Press();
  const float worth = PlayerLevelManager::ExperienceForRoom();
  const float needed = PlayerLevelManager::RequiredExperience();
  ASSERT_GT(worth, 0);
  Kill(AddDummy({0, 0, 0}));
  RunSeconds(0.7f);
  ASSERT_THAT(Loose<ExperienceObject>(), SizeIs(3));
  Loose<ExperienceObject>()[0]->Owner().SetPosition(Hero().CurrentPosition());
  RunFrames(5);
  EXPECT_THAT(Loose<ExperienceObject>(), SizeIs(3));

  ClearRoom();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
  EXPECT_THAT(Loose<ExperienceObject>(), IsEmpty());
  const float spent = PlayerLevelManager::PlayerCurrentLevel() > 0 ? needed : 0;
  EXPECT_NEAR(spent + PlayerLevelManager::CurrentExperienceProgress(), worth, worth * 0.001f);
}

TEST_F(Drops, HeartsAndChargeCellsPayOnArrivalUnlessTheRoomIsLeftFirst) {
  StartEmptyFight();
  EventRecorder<Scripts::HearthHealPlayerEvent> heals;
  EventRecorder<Scripts::IncreaseUltimateProgressEvent> charges;
  const auto drop = [] {
    PubSubManager::Publish(Scripts::DropHearthObjectEvent{{2, 0, 3}, 3, 60});
    PubSubManager::Publish(Scripts::DropUltimateObjectEvent{{2, 0, 3}});
  };
  drop();
  RunSeconds(2);
  EXPECT_THAT(heals.Each(&Scripts::HearthHealPlayerEvent::HealValue), ElementsAre(60, 60, 60));
  EXPECT_EQ(charges.Count(), 5);

  drop();
  RunSeconds(0.35f);
  GameStateManager::SetCurrentState(GameState::PreGame);
  RunSeconds(2);
  EXPECT_EQ(heals.Count() + charges.Count(), 3 + 5);
}

TEST_F(Drops, OnlyARoomsFirstKillRollsForEquipmentAndARunYieldsTwoPieces) {
  EventRecorder<Scripts::CollectWeaponEvent> pieces;
  const auto fightRoom = [this](const char* firstRoll) {
    GameStateManager::SetCurrentState(GameState::Game);
    for (const char* roll : {firstRoll, "RoomGear=1;"}) {
      SetLoot(roll);
      PubSubManager::Publish(Scripts::DropWeaponEvent{Hero().CurrentPosition()});
    }
    RunSeconds(1);
    GameStateManager::SetCurrentState(GameState::LevelComplete);
    RunSeconds(1);
  };
  StartRun();
  fightRoom("RoomGear=0;");
  EXPECT_EQ(pieces.Count(), 0);
  for (int room = 0; room < 3; ++room) fightRoom("RoomGear=1;");
  EXPECT_EQ(pieces.Count(), 2);

  GameStateManager::SetCurrentState(GameState::Menu);
  StartRun();
  fightRoom("RoomGear=1;");
  EXPECT_EQ(pieces.Count(), 3);
}

TEST_F(Drops, ItemsWaitForTheRoomsEndAndThoseOfALostRunAreNotCreditedToTheNext) {
  StartEmptyFight();
  PubSubManager::Publish(Scripts::DropScrollEvent{});
  PubSubManager::Publish(Scripts::DropBadgesEvent{{}, 2});
  RunSeconds(1);
  Loose<DropObject>().at(0)->Owner().SetPosition(Hero().CurrentPosition());
  RunSeconds(1);
  EXPECT_THAT(PlayerLevelManager::CollectedItems(), IsEmpty());
  GameStateManager::SetCurrentState(GameState::LevelComplete);
  RunSeconds(1);
  EXPECT_THAT(PlayerLevelManager::CollectedItems(), SizeIs(3));

  GameStateManager::SetCurrentState(GameState::Game);
  PubSubManager::Publish(Scripts::DropScrollEvent{});
  GameStateManager::SetCurrentState(GameState::LevelFailed);
  GameStateManager::SetCurrentState(GameState::Menu);
  StartRun();
  RunSeconds(1);
  EXPECT_THAT(Loose<DropObject>(), IsEmpty());
  EXPECT_THAT(PlayerLevelManager::CollectedItems(), IsEmpty());
}

TEST_F(Drops, TheLastBosssDropsAreAmongTheResults) {
  SetLoot("RoomGear=0;Scroll=0;Badges=2;");
  StartRun();
  GoToRoom(50);
  EventRecorder<Scripts::ShowPanelEvent> panels;
  ClearRoom();

  const auto results =
      std::ranges::find(panels.events, Scripts::PanelsType::ChapterClearedPanel, &Scripts::ShowPanelEvent::PanelType);
  ASSERT_NE(results, panels.events.end());
  EXPECT_THAT(*std::any_cast<Scripts::CollectedItems>(results->SubData).StoredItems,
              AllOf(SizeIs(2), Each(Field(&Scripts::ItemReviewData::MaterialType, Scripts::MaterialType::Crystals))));
}

TEST_F(Drops, ANumberShowsTheWholePartAndOutlivesWhatItFollows) {
  StartEmptyFight();
  engine::Object& root = engine::Object::Create("Bar");
  root.SetPosition({3, 0, 2});
  PubSubManager::Publish(Scripts::DropTextEvent{root, Scripts::TextType::Heal, 7.9f});
  const engine::Ref<engine::Object> number = Loose<Scripts::DroppedText>().at(0)->Owner();
  const float startHeight = number->Position().y;
  EXPECT_EQ(number->Require<engine::WorldText>().Text(), "7");

  root.Destroy();
  RunSeconds(0.4f);
  EXPECT_NEAR(number->Position().x, 3, 0.1f);
  EXPECT_GT(number->Position().y, startHeight);
  RunSeconds(1);
  EXPECT_FALSE(number);
}

TEST_F(Drops, HitsOfOneKindOnOneTargetInQuickSuccessionShowAsTheirSumAndFewNumbersStandOverIt) {
  using Scripts::TextType;
  StartEmptyFight();
  engine::Object& target = engine::Object::Create("Bar");
  engine::Object& other = engine::Object::Create("Other Bar");
  const auto hit = [](engine::Object& root, TextType type, float value) {
    PubSubManager::Publish(Scripts::DropTextEvent{root, type, value});
  };
  const auto shown = [] {
    std::vector<std::string> texts;
    for (const Scripts::DroppedText* number : Loose<Scripts::DroppedText>()) {
      if (number->Owner().IsActive()) texts.push_back(number->Owner().Require<engine::WorldText>().Text());
    }
    std::ranges::sort(texts);
    return texts;
  };

  hit(target, TextType::DefaultDamage, 73);
  hit(target, TextType::DefaultDamage, 73);
  hit(target, TextType::FireDamage, 5);
  hit(other, TextType::DefaultDamage, 9);
  EXPECT_THAT(shown(), ElementsAre("146", "5", "9"));

  RunSeconds(0.35f);
  hit(target, TextType::DefaultDamage, 10);
  EXPECT_THAT(shown(), ElementsAre("10", "146", "5", "9"));

  for (const TextType type : {TextType::LightningDamage, TextType::PoisonDamage, TextType::Heal}) hit(target, type, 1);
  RunSeconds(0.05f);
  const auto over = std::ranges::count_if(Loose<Scripts::DroppedText>(), [&target](const Scripts::DroppedText* number) {
    return number->FollowTransform.Get() == &target && number->Owner().IsActive();
  });
  EXPECT_EQ(over, 4);
}

TEST_F(Drops, NumbersOverATargetAtTheTopOfTheViewStayBelowTheDisplayOfTheRunAndApart) {
  StartEmptyFight();
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::View view = camera.GetView();
  engine::Object& root = engine::Object::Create("Bar");
  // So far up the screen that a number, which starts some way above its target, would rise under the display.
  const float startHeight = 2.6f;
  const float far = (view.center.y + view.HalfSize().y * 0.85f - startHeight * view.up.y) / view.up.z;
  root.SetPosition({0, 0, far});
  for (const auto kind : {Scripts::TextType::DefaultDamage, Scripts::TextType::FireDamage}) {
    PubSubManager::Publish(Scripts::DropTextEvent{root, kind, 10});
  }
  RunSeconds(0.5f);
  std::vector<float> heights;
  for (const Scripts::DroppedText* number : Loose<Scripts::DroppedText>()) {
    heights.push_back(camera.WorldToCanvas(number->Owner().Position()).y);
  }
  ASSERT_EQ(heights.size(), 2u);
  for (const float height : heights) EXPECT_LE(height, view.canvasSize.y * 0.9f);
  EXPECT_GT(std::abs(heights[0] - heights[1]), view.zoom * 0.5f);
}

}  // namespace
}  // namespace testing
