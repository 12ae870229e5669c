#pragma once

#include <string>

#include "engine/ui/text.h"

namespace Scripts {

// What all the shop's counters do alike.

/// Writes a price in gems, unrounded, after `prefix`; in red when the player has too few.
void ShowShopPrice(engine::Text& text, float price, const std::string& prefix = {});
std::string DollarText(float price);
/// Reports a sale to the analytics, whether it was paid in gems or in money.
void ReportSale(const std::string& itemName, const char* currencyType, float price, const char* tier = "none");
void ScrollToGemPacks();

}  // namespace Scripts
