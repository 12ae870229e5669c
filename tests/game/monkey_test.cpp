/*
 * Lets an automatic player loose on the game without drawing, from a new and from a rich save, and
 * checks that the auditor watching it does notice faults. It also kills the game repeatedly to
 * test what is left on disk. Every session works in a temporary folder of its own.
 */
#include "playtest/monkey/monkey.h"

#include <gmock/gmock.h>

#include "engine/storage/temporary_folder.h"
#include "engine/time/time.h"
#include "playtest/monkey/kills.h"
#include "playtest/player/profiles.h"
#include "progression/inventory/inventory_manager.h"

namespace playtest {
namespace {

using Scripts::InventoryManager;

constexpr int kFrames = 4000;

TEST(Monkey, FindsNothingWrongFromANewOrARichSavedGame) {
  for (const bool isRich : {false, true}) {
    // A new folder for each round keeps the rich profile apart from the new one. Declared before
    // the session, it is destroyed after it.
    const engine::TemporaryFolder folder;
    Session session({.dataFolder = folder.Path(), .draws = false});
    if (isRich) WriteRichProfile(session);
    Monkey(session, 1).Run(kFrames);
  }
}

TEST(Monkey, ItsAuditorNoticesFaults) {
  // Each text must appear in the fault that its action causes. Stopping time comes last, since
  // nothing in the loop sets the scale back.
  const std::pair<const char*, void (*)()> faults[] = {
      {"negative", [] { InventoryManager::SetScrollCount(-1'000'000, 0); }},
      {"lost", [] { InventoryManager::RemoveItemFromInventory({}); }},
      {"from nowhere", [] { InventoryManager::AddItemToInventory(InventoryManager::GetRandomItem()); }},
      {"stands still", [] { engine::Time::SetScale(0), Driver().Wait(6); }},
  };
  const engine::TemporaryFolder folder;
  Session session({.dataFolder = folder.Path(), .draws = false});
  WriteRichProfile(session);
  session.Start();
  for (const auto& [text, cause] : faults) {
    // A new auditor each round carries no earlier fault over. Its first Inspect records the state
    // that the second compares with.
    Auditor auditor(session);
    auditor.Inspect();
    EXPECT_EQ(auditor.Fault(), "");
    cause();
    auditor.Inspect();
    EXPECT_THAT(auditor.Fault(), testing::HasSubstr(text));
    // Makes up for the negative count of the first fault, which the next auditor would otherwise
    // report before its own cause has run.
    InventoryManager::SetScrollCount(1'000'000, 0);
  }
}

TEST(Kills, LeaveAGameThatStartsAndNoPurchaseHalfMade) {
  const engine::TemporaryFolder folder;
  KillRepeatedly({.dataFolder = folder.Path(), .draws = false}, 4);
}

}  // namespace
}  // namespace playtest
