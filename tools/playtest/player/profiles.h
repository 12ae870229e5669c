#pragma once

#include <string_view>

#include "playtest/session.h"
#include "progression/items/item_types.h"

// Saved games to start from. They are ordinary ones: no rule of the game is switched off.
namespace playtest {

/// Puts on a new item of the started game, through its own inventory.
void Wear(std::string_view itemName, Scripts::ItemRarityType rarity, int levelIndex);
/// Wears that ranged weapon at the rarity and the level of the present one. It uses up the launch, since a hero keeps
/// the weapon that it was made with, and leaves the next one open.
void SwapRangedWeapon(Session& session, std::string_view itemName);

/// Writes the saved game of someone far into it: the best equipment, the tutorials done, and every location open in
/// both difficulties. It uses up the open launch, and leaves the next one open.
void WriteStrongProfile(Session& session);
/// As `WriteStrongProfile`, and adds plenty to spend and a bag with much to fuse.
void WriteRichProfile(Session& session);

/// Has the open launch begin with that location selected, counted from 1, in both difficulties.
void PreselectLocation(int location);

}  // namespace playtest
