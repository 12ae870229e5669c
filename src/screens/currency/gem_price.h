#pragma once

#include <string>

namespace engine {
class Text;
}

namespace Scripts {

bool CanAffordGems(float price);
/// Writes the price in whole gems, after `prefix`, in red when the player has too few.
void ShowGemPrice(engine::Text& text, float price, const std::string& prefix = {});
/// Opens the shop at its gem packs.
void OfferGems();

}  // namespace Scripts
