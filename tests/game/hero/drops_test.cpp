/*
 * Checks when the things dropped in a run pay out or vanish, and how the numbers floating over
 * targets move and keep apart. Most drops are set off by published events, then followed through
 * recorders and through Loose, which lists the objects now in the scene; changes of the game state
 * collect or discard them. The tests on layout turn each number into a box on the canvas and
 * compare the boxes after every frame, so a fault that lasts a single frame still fails.
 */
#include <map>

#include "core/ui/panel_events.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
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
#include "world/rooms/shell/location_object.h"

namespace testing {
namespace {

using Scripts::DropObject;
using Scripts::ExperienceObject;
using Scripts::GameState;
using Scripts::GameStateManager;
using Scripts::PlayerLevelManager;
using Scripts::PubSubManager;

/// Where a floating number, or the room's number, is drawn on the canvas.
struct Drawn {
  engine::Vec2 low, high;

  bool Overlaps(const Drawn& other) const {
    // The comparisons are strict, so boxes that only share an edge, such as 0 to 10 and 10 to 20,
    // do not overlap.
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
};

Drawn DrawnOf(const engine::WorldText& text) {
  const engine::Camera& camera = *engine::Camera::Main();
  // Half the drawn size: an extent of 4 at scale 0.5 and zoom 100 gives 100 to either side of the
  // center. The x scale serves both axes, so the text must be scaled evenly.
  const engine::Vec2 half = text.Extent() * text.Owner().Scale().x * camera.GetView().zoom * 0.5f;
  const engine::Vec2 center = camera.WorldToCanvas(text.Owner().Position());
  return {center - half, center + half};
}

class Drops : public RunTest {
 protected:
  static std::vector<Drawn> DrawnNumbers() {
    std::vector<Drawn> boxes;
    for (const Scripts::DroppedText* number : Loose<Scripts::DroppedText>()) {
      boxes.push_back(DrawnOf(number->Owner().Require<engine::WorldText>()));
    }
    return boxes;
  }

  static void SetLoot(const std::string& cells) {
    // Each cell must end with its semicolon: "RoomGear=1;" becomes the row "pk_Id=0;RoomGear=1;".
    Brimsel::GlobalContext::Flight().FlightData().at("LootTable").AddData("pk_Id=0;" + cells);
  }
};

TEST_F(Drops, OrbsLieUntilTheRoomIsClearedAndThenBringItsWholeExperience) {
  StartRun();
  GoToRoom(1);
  Press();
  // Both amounts are read before the kill, since a level gained later may change what they answer.
  const float worth = PlayerLevelManager::ExperienceForRoom();
  const float needed = PlayerLevelManager::RequiredExperience();
  ASSERT_GT(worth, 0);
  Kill(AddDummy({0, 0, 0}));
  RunSeconds(0.7f);
  ASSERT_THAT(Loose<ExperienceObject>(), SizeIs(3));
  // An orb that lies on the hero must still not be picked up while the room is not cleared.
  Loose<ExperienceObject>()[0]->Owner().SetPosition(Hero().CurrentPosition());
  RunFrames(5);
  EXPECT_THAT(Loose<ExperienceObject>(), SizeIs(3));

  ClearRoom();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
  EXPECT_THAT(Loose<ExperienceObject>(), IsEmpty());
  // A level gained uses up its requirement and progress starts again, so that part is added back:
  // with 100 needed and 130 earned, 30 shows as progress and 100 + 30 is compared. This allows for
  // one level gained, not for several.
  const float spent = PlayerLevelManager::PlayerCurrentLevel() > 0 ? needed : 0;
  EXPECT_NEAR(spent + PlayerLevelManager::CurrentExperienceProgress(), worth, worth * 0.001f);
}

TEST_F(Drops, HeartsAndChargeCellsPayOnArrivalUnlessTheRoomIsLeftFirst) {
  StartEmptyFight();
  EventRecorder<Scripts::HearthHealPlayerEvent> heals;
  EventRecorder<Scripts::IncreaseUltimateProgressEvent> charges;
  const auto drop = [] {
    // One event drops three hearts worth 60 each, and the one below yields five charges, as the
    // counts after two seconds show.
    PubSubManager::Publish(Scripts::DropHearthObjectEvent{{2, 0, 3}, 3, 60});
    PubSubManager::Publish(Scripts::DropUltimateObjectEvent{{2, 0, 3}});
  };
  drop();
  RunSeconds(2);
  EXPECT_THAT(heals.Each(&Scripts::HearthHealPlayerEvent::HealValue), ElementsAre(60, 60, 60));
  EXPECT_EQ(charges.Count(), 5);

  drop();
  // Short enough that the second batch is still on its way when the state changes. A heart or
  // charge that arrived after all would lift the total above the 8 of the first batch.
  RunSeconds(0.35f);
  GameStateManager::SetCurrentState(GameState::PreGame);
  RunSeconds(2);
  EXPECT_EQ(heals.Count() + charges.Count(), 3 + 5);
}

TEST_F(Drops, OnlyARoomsFirstKillRollsForEquipmentAndARunYieldsTwoPieces) {
  EventRecorder<Scripts::CollectWeaponEvent> pieces;
  const auto fightRoom = [this](const char* firstRoll) {
    GameStateManager::SetCurrentState(GameState::Game);
    // Two kills in each room: the first uses the given cell, the second would surely yield a piece
    // if it were allowed to roll. A room begun with RoomGear=0 must therefore end with none.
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
  // Three rooms in which the first kill yields a piece, yet only two pieces come, because the run
  // has reached its limit. The new run below starts with a fresh limit, hence 2 + 1 = 3.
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
  // One scroll and two badges make the three items expected once the room is complete.
  PubSubManager::Publish(Scripts::DropBadgesEvent{{}, 2});
  RunSeconds(1);
  // Touching the hero is not enough to collect an item; the list must stay empty until the state
  // changes.
  Loose<DropObject>().at(0)->Owner().SetPosition(Hero().CurrentPosition());
  RunSeconds(1);
  EXPECT_THAT(PlayerLevelManager::CollectedItems(), IsEmpty());
  GameStateManager::SetCurrentState(GameState::LevelComplete);
  RunSeconds(1);
  EXPECT_THAT(PlayerLevelManager::CollectedItems(), SizeIs(3));

  GameStateManager::SetCurrentState(GameState::Game);
  // Dropped and lost with no frame in between, so the scroll is still pending when the run fails.
  // Neither it nor the three items collected before may show up in the next run.
  PubSubManager::Publish(Scripts::DropScrollEvent{});
  GameStateManager::SetCurrentState(GameState::LevelFailed);
  GameStateManager::SetCurrentState(GameState::Menu);
  StartRun();
  RunSeconds(1);
  EXPECT_THAT(Loose<DropObject>(), IsEmpty());
  EXPECT_THAT(PlayerLevelManager::CollectedItems(), IsEmpty());
}

TEST_F(Drops, TheLastBosssDropsAreAmongTheResults) {
  // Gear and scrolls are ruled out, so the two badges are the only items the results can hold.
  SetLoot("RoomGear=0;Scroll=0;Badges=2;");
  StartRun();
  GoToRoom(50);
  EventRecorder<Scripts::ShowPanelEvent> panels;
  ClearRoom();

  const auto results =
      std::ranges::find(panels.events, Scripts::PanelsType::ChapterClearedPanel, &Scripts::ShowPanelEvent::PanelType);
  // Stops the test before the iterator is read when no such panel was shown. The cast below throws
  // if the panel carries another type.
  ASSERT_NE(results, panels.events.end());
  EXPECT_THAT(*std::any_cast<Scripts::CollectedItems>(results->SubData).StoredItems,
              AllOf(SizeIs(2), Each(Field(&Scripts::ItemReviewData::MaterialType, Scripts::MaterialType::Crystals))));
}

TEST_F(Drops, ANumberShowsTheWholePartAndOutlivesWhatItFollows) {
  StartEmptyFight();
  engine::Object& root = engine::Object::Create("Bar");
  root.SetPosition({3, 0, 2});
  PubSubManager::Publish(Scripts::DropTextEvent{root, Scripts::TextType::Heal, 7.9f});
  // The reference turns false once its object is destroyed, which lets the last check ask about a
  // number that is gone.
  const engine::Ref<engine::Object> number = Loose<Scripts::DroppedText>().at(0)->Owner();
  const float startHeight = number->Position().y;
  EXPECT_EQ(number->Require<engine::WorldText>().Text(), "7");

  // From here on the number has no target to follow, so it must keep its own x of 3 and go on
  // rising.
  root.Destroy();
  RunSeconds(0.4f);
  EXPECT_NEAR(number->Position().x, 3, 0.1f);
  EXPECT_GT(number->Position().y, startHeight);
  RunSeconds(1);
  EXPECT_FALSE(number);
}

TEST_F(Drops, EveryHitShowsANumberOfItsOwnWithItsOwnWholePart) {
  using Scripts::TextType;
  StartEmptyFight();
  engine::Object& target = engine::Object::Create("Bar");
  engine::Object& other = engine::Object::Create("Other Bar");
  const auto shown = [] {
    std::vector<std::string> texts;
    for (const Scripts::DroppedText* number : Loose<Scripts::DroppedText>()) {
      if (number->Owner().IsActive()) texts.push_back(number->Owner().Require<engine::WorldText>().Text());
    }
    // Sorted as text, not by value, which is why "12" stands before "5" in the expected list.
    std::ranges::sort(texts);
    return texts;
  };

  // Published without a frame in between. The fraction is cut toward zero, so 7.9 shows 7 and -3.7
  // shows -3, not -4; the two equal hits of 73 must not be merged.
  for (const float value : {12.f, 7.9f, -3.7f, 73.f, 73.f}) {
    PubSubManager::Publish(Scripts::DropTextEvent{target, TextType::DefaultDamage, value});
  }
  PubSubManager::Publish(Scripts::DropTextEvent{target, TextType::FireDamage, 5});
  PubSubManager::Publish(Scripts::DropTextEvent{other, TextType::DefaultDamage, 9});
  EXPECT_THAT(shown(), ElementsAre("-3", "12", "5", "7", "73", "73", "9"));

  // A stream of hits on one target loses none of them.
  for (int hit = 0; hit < 12; ++hit) {
    PubSubManager::Publish(Scripts::DropTextEvent{target, TextType::DefaultDamage, 1});
    RunFrames(1);
  }
  // The seven numbers from before and the twelve new ones are all still there, the oldest
  // included.
  EXPECT_THAT(shown(), AllOf(SizeIs(19), Contains("-3"), Contains("9")));
}

/// Hits of growing size on one target, a few frames apart, as a fast weapon on a boss gives them.
void Burst(engine::Object& target, int frame) {
  static const std::vector<float> hits{8, 15, 960, 3479, 9751, 10743, 13139, 12040, 4, 20718, 3128, 77};
  // Every third frame takes the next hit: frame 6 gives the third, 960, and frame 33 the last, 77.
  // Later frames add nothing, so the numbers can finish rising.
  if (frame % 3 == 0 && frame / 3 < int(hits.size())) {
    PubSubManager::Publish(Scripts::DropTextEvent{target, Scripts::TextType::DefaultDamage, hits[frame / 3]});
  }
}

TEST_F(Drops, NumbersStayBelowTheRoomsNumber) {
  StartRun();
  GoToRoom(8);
  const engine::WorldText& roomNumber = engine::Scene::FindComponent<Scripts::LocationObject>()->CurrentLevelText();
  Hero().Owner().SetPosition({0, 0, roomNumber.Owner().Position().z - 8});
  // Gives the camera time to come to rest at the hero's new place before anything is measured.
  RunSeconds(1);
  engine::Object& target = engine::Object::Create("Bar");
  // Right at the room's number, so the numbers would rise across it if nothing held them below.
  target.SetPosition({roomNumber.Owner().Position().x, 0, roomNumber.Owner().Position().z});
  for (int frame = 0; frame < 60; ++frame) {
    Burst(target, frame);
    RunFrames(1);
    const Drawn badge = DrawnOf(roomNumber);
    for (const Drawn& number : DrawnNumbers()) ASSERT_FALSE(number.Overlaps(badge)) << "frame " << frame;
  }
}

TEST_F(Drops, NumbersOfAGoneTargetAreNotHeldDownByThoseOfAnother) {
  StartEmptyFight();
  RunSeconds(1);
  const engine::Camera& camera = *engine::Camera::Main();
  const engine::View view = camera.GetView();
  engine::Object& high = engine::Object::Create("High Bar");
  engine::Object& low = engine::Object::Create("Low Bar");
  // The target stands on the ground, so its height in the view is z times view.up.z; dividing by
  // that turns a wanted height into z. With up.z at 0.5, a height of 6 needs a z of 12.
  high.SetPosition({-3, 0, (view.center.y + view.HalfSize().y * 0.85f) / view.up.z});
  low.SetPosition({3, 0, view.center.y / view.up.z});
  for (engine::Object* target : {&high, &low}) {
    PubSubManager::Publish(Scripts::DropTextEvent{*target, Scripts::TextType::DefaultDamage, 10});
    target->Destroy();
  }
  RunFrames(1);
  // Index 1 is the low number only because the high target's event was published first.
  const engine::Ref<engine::Object> lowNumber = Loose<Scripts::DroppedText>().at(1)->Owner();
  const float before = camera.WorldToCanvas(lowNumber->Position()).y;
  RunSeconds(0.3f);
  // The zoom turns world units into canvas units: at a zoom of 100 the number has to climb more
  // than 20 in 0.3 seconds.
  EXPECT_GT(camera.WorldToCanvas(lowNumber->Position()).y, before + view.zoom * 0.2f);
}

/// A target in the middle of the view, and one so far up it that numbers would rise under the display of the run.
class DropsOverATarget : public Drops, public WithParamInterface<float> {
 protected:
  /// In a fight whose camera has come to rest over the hero.
  engine::Object& PlaceTarget() {
    StartEmptyFight();
    RunSeconds(1);
    view = engine::Camera::Main()->GetView();
    engine::Object& target = engine::Object::Create("Bar");
    target.SetPosition({0, 0, (view.center.y + view.HalfSize().y * GetParam()) / view.up.z});
    return target;
  }

  /// No two numbers cover each other, and none the display of the run.
  AssertionResult ApartAndBelowTheDisplay(const std::vector<Drawn>& boxes) const {
    for (std::size_t one = 0; one < boxes.size(); ++one) {
      // On a canvas 1000 high, a box may reach up to 881: 0.88 of the height, plus one for
      // rounding.
      if (boxes[one].high.y > view.canvasSize.y * 0.88f + 1) return AssertionFailure() << "a number under the display";
      for (std::size_t two = 0; two < one; ++two) {
        if (boxes[one].Overlaps(boxes[two])) return AssertionFailure() << two << " and " << one << " cover each other";
      }
    }
    return AssertionSuccess();
  }

  // Filled by PlaceTarget, which must run before the boxes are judged; it stays valid as long as
  // the camera does not move.
  engine::View view;
};

TEST_P(DropsOverATarget, ABurstOfGrowingHitsShowsNumbersApartAndBelowTheDisplayOfTheRun) {
  engine::Object& target = PlaceTarget();
  int shownMost = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Burst(target, frame);
    RunFrames(1);
    const std::vector<Drawn> boxes = DrawnNumbers();
    shownMost = std::max(shownMost, int(boxes.size()));
    ASSERT_TRUE(ApartAndBelowTheDisplay(boxes)) << "frame " << frame;
  }
  // Without this, a burst that showed hardly any numbers would pass the checks on distance.
  EXPECT_GE(shownMost, 8);
}

/// A weapon that keeps hitting a boss: each number rises from where it starts for a while before it fades, and none
/// stands still while the stream goes on, nor covers another or the display of the run.
TEST_P(DropsOverATarget, ASteadyStreamOfHitsKeepsEveryNumberRising) {
  engine::Object& target = PlaceTarget();
  std::map<const Scripts::DroppedText*, float> lastHeight;
  std::map<const Scripts::DroppedText*, int> framesShown;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 2 == 0) {
      // The value grows with the frame, from 100 at frame 0 to 8906 at frame 238, so the texts get
      // wider during the stream.
      PubSubManager::Publish(Scripts::DropTextEvent{target, Scripts::TextType::DefaultDamage, 100.f + frame * 37});
    }
    RunFrames(1);
    std::map<const Scripts::DroppedText*, float> height;
    for (const Scripts::DroppedText* number : Loose<Scripts::DroppedText>()) {
      const engine::WorldText& text = number->Owner().Require<engine::WorldText>();
      const Drawn box = DrawnOf(text);
      height[number] = (box.low.y + box.high.y) / 2;
      // Frames in which a number has faded to half or less do not count toward the 18 it must be
      // seen for.
      if (text.GetColor().a > 0.5f) ++framesShown[number];
      if (lastHeight.contains(number)) {
        ASSERT_GT(height[number], lastHeight[number]) << "frame " << frame;
      }
    }
    ASSERT_TRUE(ApartAndBelowTheDisplay(DrawnNumbers())) << "frame " << frame;
    for (const auto& [number, frames] : framesShown) {
      if (!height.contains(number)) {
        EXPECT_GE(frames, 18) << "a number gone after " << frames << " frames, in " << frame;
      }
    }
    // Done after the check above, so each gone number is judged once and a later one at the same
    // address starts from zero.
    std::erase_if(framesShown, [&](const auto& shown) { return !height.contains(shown.first); });
    lastHeight = std::move(height);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, DropsOverATarget, Values(0.f, 0.85f));

}  // namespace
}  // namespace testing
