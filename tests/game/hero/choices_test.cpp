/*
 * Opens the choice panels of a run and checks what is granted, paid and dismissed once their cards
 * and buttons are tapped. A test may first set a data row, then calls Begin, which launches,
 * starts a run and makes the recorders; a panel is then opened by a level-up or a published event.
 * The driver finds widgets by name, and results are read from the recorders, the static managers
 * and the time scale.
 */
#include <set>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/ui/panel_events.h"
#include "engine/math/random.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "framework/global_context.h"
#include "game/event_recorder.h"
#include "game/run_test.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "hero/choices/choice_events.h"
#include "hero/choices/wheel_item.h"
#include "playtest/driver.h"

namespace testing {
namespace {

using engine::Time;
using playtest::Driver;
using Scripts::AbilityType;
using Scripts::PanelsType;
using Scripts::PlayerLevelManager;
using Scripts::PremiumCurrencyManager;
using Scripts::PubSubManager;
using Scripts::WheelItem;
using Offer = Scripts::SelectAbilityPanelType;

class Choices : public RunTest {
 protected:
  // Does not call RunTest::SetUp, so a test can fill firstRow before Begin launches.
  void SetUp() override {}
  void BeforeStart() override {
    RunTest::BeforeStart();
    if (firstRow.empty()) return;
    Brimsel::GlobalContext::Flight().FlightData().at("AbilityArrayLevelUp").AddData("pk_Id=1;" + firstRow);
  }

  void Begin() {
    Launch();
    StartRun();
    // Replacing a recorder drops its old events, so a test that calls Begin in a loop counts from
    // zero on each pass.
    granted.emplace();
    dismissals.emplace();
  }

  void Open(PanelsType panel, Offer offer) {
    const Scripts::SetSelectAbilityPanelType data{offer, Health().HealthMaxValue()};
    PubSubManager::Publish(Scripts::ShowPanelEvent{panel, data});
    driver.Wait(0.5f);
  }

  /// Gains a level, and answers the names on which the roulettes settle.
  std::multiset<std::string> LevelUp() {
    PlayerLevelManager::LevelUp();
    // The names are read only once the right card can be tapped, because a turning roulette has no
    // final name yet. The multiset keeps equal names, so its size stays three.
    driver.WaitUntil([] { return Driver::CanTap("Level Up Choice/Right Card"); }, "the last roulette's stop");
    return {Driver::TextOf("Left Card/Name"), Driver::TextOf("Middle Card/Name"), Driver::TextOf("Right Card/Name")};
  }

  /// The segment whose prize is drawn highest, which is the one under the pointer.
  static const WheelItem& TopSegment() {
    const auto height = [](const WheelItem* item) { return Driver::CenterOf(*item->Owner().Find("Prize")).y; };
    // The list is a temporary, but max hands back the pointer by value, so the reference does not
    // depend on the list. The wheel must have at least one segment.
    return *std::ranges::max(Driver::Require("Fortune Wheel").GetAllInChildren<WheelItem>(), {}, height);
  }

  std::string firstRow;
  Driver driver;
  std::optional<EventRecorder<Scripts::AddAbilityToPlayerEvent>> granted;
  std::optional<EventRecorder<Scripts::DisableNpc>> dismissals;
};

TEST_F(Choices, ALevelUpStopsTimeAndGrantsTheAbilityThatIsShown) {
  // Four entries for three cards: the exact set expected below means that one of them never
  // reaches a card and that no name shows twice.
  firstRow = "World=1;Level=2;RandomArray1=1.1,2.1,99.5,3.1;";
  Begin();
  // Half speed rather than 1, so that restoring the earlier scale can be told from resetting it.
  Time::SetScale(0.5f);
  PlayerLevelManager::LevelUp();
  driver.WaitUntil([] { return Driver::IsShown("Level Up Choice"); }, "the choice");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Driver::TextOf("Level Up Choice/Ribbon"), "Level 2 in this adventure!");
  EXPECT_FALSE(Driver::CanTap("Left Card"));

  driver.Wait(2);
  EXPECT_THAT((std::set{Driver::TextOf("Left Card/Name"), Driver::TextOf("Middle Card/Name"),
                        Driver::TextOf("Right Card/Name")}),
              ElementsAre("Agility", "Heavy Hand", "Keen Eye"));
  const std::string shown = Driver::TextOf("Middle Card/Name");
  driver.Tap("Middle Card");
  RunFrames(2);
  ASSERT_EQ(granted->Count(), 1);
  EXPECT_EQ(granted->events[0].AbilitySettings->AbilityName(), shown);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(dismissals->Count(), 0);
  EXPECT_THAT(LevelUp(), SizeIs(3)) << "the next level is not held back";
}

TEST_F(Choices, ARowThatCannotFillTheRoulettesFallsBackToThePack) {
  // No array, a lone entry, two entries for three cards, and text that is not a number: in each
  // case no card may be blank.
  for (const char* arrays :
       {"", "RandomArray1=99.3;", "RandomArray1=1.1,2.1;", "RandomArray1=7.5;", "RandomArray1=x;"}) {
    firstRow = std::string("World=1;Level=2;") + arrays;
    Begin();
    EXPECT_THAT(LevelUp(), Each(Not(AnyOf("", "Amber Rounds")))) << arrays;
    driver.Tap("Right Card");
    RunFrames(2);
    EXPECT_EQ(granted->Count(), 1) << arrays;
    EXPECT_EQ(Time::Scale(), 1) << arrays;
    Scripts::GameStateManager::SetCurrentState(Scripts::GameState::Menu);
  }
}

TEST_F(Choices, RoulettesSettleWhenTheDrawsFindOnlyOnePosition) {
  Begin();
  // Every draw now gives 0.5, so the three roulettes land on one name; redrawing until the names
  // differ would never end.
  engine::Random::Rules().Rig([] { return 0.5f; });
  const std::multiset<std::string> names = LevelUp();
  EXPECT_EQ(names.count(*names.begin()), 3u);
  EXPECT_THAT(Scripts::AbilitiesManager::ChosenList(), IsEmpty());
}

TEST_F(Choices, OneOpeningGrantsOneChoiceHoweverFastTheTaps) {
  Begin();
  for (const auto& [panel, offer] : {std::pair{PanelsType::ChoseAbilityLevelUp, Offer::BonusAbility},
                                     std::pair{PanelsType::ChoseAbilityAngel, Offer::Angel}}) {
    granted.emplace();
    Open(panel, offer);
    driver.Wait(2);
    for (const char* card : {"Right Card", "Right Card", "Left Card"}) {
      // Fires the signal directly and runs no frame in between, so the later clicks arrive even if
      // the first has begun to close the panel.
      Driver::Require(card).Require<engine::Button>().clicked();
    }
    RunFrames(2);
    EXPECT_EQ(granted->Count(), 1);
  }
  // The recorder was replaced for the second panel, so this is the angel's right card. The
  // dismissals were not, so their single event covers both openings.
  EXPECT_EQ(granted->events.at(0).AbilitySettings->AbilityType(), AbilityType::Heal);
  EXPECT_EQ(dismissals->Count(), 1);
}

TEST_F(Choices, TheDevilTakesAFifthOfTheMaximumOnlyFromWhoAccepts) {
  Begin();
  const float maximum = Health().HealthMaxValue();
  Open(PanelsType::ChoseAbilityDevil, Offer::Devil);
  // With a maximum of 500 the prompt names 100, and accepting leaves 400.
  EXPECT_EQ(Driver::TextOf("Devil Offer/Prompt"), fmt::format("Lose {} of Max Health", maximum / 5));
  driver.Tap("Refuse");
  EXPECT_EQ(granted->Count(), 0);
  EXPECT_EQ(Health().HealthMaxValue(), maximum);

  Open(PanelsType::ChoseAbilityDevil, Offer::Devil);
  driver.Tap("Accept");
  EXPECT_EQ(granted->Count(), 1);
  EXPECT_FLOAT_EQ(Health().HealthMaxValue(), maximum * 0.8f);
  EXPECT_EQ(dismissals->Count(), 2);
}

TEST_F(Choices, WithoutVideosTheWheelGrantsThePrizeUnderItsPointerAndCloses) {
  Begin();
  PlayerLevelManager::SetRemainRvForWheel(0);
  for (int spin = 0; spin < 6; ++spin) {
    granted.emplace();
    EventRecorder<Scripts::DropExperience> experience;
    Open(PanelsType::ChoseAbilityWheel, Offer::WheelOfFortune);
    const auto segments = Driver::Require("Fortune Wheel").GetAllInChildren<WheelItem>();
    EXPECT_EQ(std::ranges::count_if(segments, [](auto* item) { return bool(item->AbilitySettings()); }), 3);

    driver.Tap("Spin");
    const WheelItem* top = nullptr;
    // Samples the segment on each frame in which the wheel is shown, so the last sample is the
    // resting one and a closed wheel is not asked. The cap of 1200 frames ends a spin that never
    // closes.
    for (int frame = 0; frame < 1200 && Driver::IsShown("Fortune Wheel"); ++frame, RunFrames(1)) top = &TopSegment();
    ASSERT_EQ(granted->Count() + experience.Count(), 1);
    if (top->AbilitySettings()) {
      EXPECT_EQ(granted->events.at(0).AbilitySettings, top->AbilitySettings());
    } else {
      EXPECT_EQ(experience.events.at(0).ExperienceCount, top->ExperienceCount());
    }
  }
  EXPECT_EQ(WheelItem::SegmentAt(360), 5);
}

TEST_F(Choices, AVideoWatchedToItsEndAddsASpinForMoneyToTheFreeOne) {
  Begin();
  EventRecorder<Scripts::DropExperience> experience;
  const float gems = PremiumCurrencyManager::PremiumCurrencyAmount();
  Open(PanelsType::ChoseAbilityWheel, Offer::WheelOfFortune);
  driver.Tap("Spin");
  driver.WaitFor("Decline");

  driver.Tap("Fortune Wheel/Video");
  driver.Wait(1);
  driver.Tap("Video/Close");
  driver.WaitFor("Decline");
  // The video was closed early, so no spin was used up; collecting after the whole video takes the
  // count to 4.
  EXPECT_EQ(Driver::TextOf("Remain"), "Remain 5");

  driver.Tap("Fortune Wheel/Video");
  driver.WaitFor("Video/Collect");
  driver.Tap("Video/Collect");
  EXPECT_EQ(Driver::TextOf("Remain"), "Remain 4");
  const auto winnings = [&] {
    return std::pair{PremiumCurrencyManager::PremiumCurrencyAmount() - gems,
                     Scripts::GameCurrencyManager::SessionCurrencyAmount()};
  };
  driver.WaitUntil([&] { return winnings() != std::pair{0.0f, 0.0f}; }, "the prize");
  const auto prize = float(TopSegment().CurrencyValue());
  const bool isGems = TopSegment().BonusType() == Scripts::WheelBonusType::gem;
  // The wait above ends at the first change; a further second would reveal a late or second
  // payment.
  driver.Wait(1);
  EXPECT_EQ(winnings(), isGems ? std::pair(prize, 0.0f) : std::pair(0.0f, prize));
  EXPECT_EQ(granted->Count() + experience.Count(), 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Choices, TheTraderSellsOnePackToWhoCanPay) {
  const auto scrolls = [] {
    int count = 0;
    for (const std::string kind : {"RangeWeapon", "MeleeWeapon", "ChestPlate", "Ring"}) {
      count += engine::SaveFile::Load(kind + "ScrollCount", 0);
    }
    return count;
  };
  Begin();
  const int before = scrolls();
  // Exactly the price of the small pack, as the 0 left below shows, and too little for the large
  // one.
  PremiumCurrencyManager::SetPremiumCurrencyAmount(20);
  Open(PanelsType::ChoseShadowTraderScroll, Offer::ScrollShadowTrader);
  EXPECT_FALSE(Driver::CanTap("Large Pack"));

  driver.Tap("Small Pack");
  EXPECT_EQ(PremiumCurrencyManager::PremiumCurrencyAmount(), 0);
  EXPECT_EQ(scrolls(), before + 5);
  EXPECT_EQ(dismissals->Count(), 1);
}

}  // namespace
}  // namespace testing
