/*
 * Parses the input as a configuration reply and, if it is accepted, reads its cells in several
 * types and ranges. The tables are then put in the global context, where the game's own formulas
 * pick them up, and the resulting coins and enemy stats must be finite and not negative. A
 * std::runtime_error from the parser is an accepted refusal; another exception leaves Fuzz and
 * counts as a finding.
 */
#include <limits>

#include "framework/flight/flight_server_response_parser.h"
#include "framework/global_context.h"
#include "fuzz/fuzz.h"
#include "hero/run/player_level_manager.h"
#include "world/enemies/enemy_stats.h"
#include "world/locations/location_manager.h"

namespace {

using Brimsel::FlightRange;
using Brimsel::FlightRanges;

/// A checked read answers a value that its range holds, or the default, which here lies outside every range.
template <class T>
void CheckRead(const Brimsel::FlightTableData& table, const Brimsel::FlightRowData& row, const std::string& column,
               FlightRange<T> allowed) {
  constexpr T kDefault = -1;
  const T value = row.GetValue(column, kDefault, allowed);
  Check(value == kDefault || allowed.Contains(value));
  // The lookup by key must agree with the row itself, so two rows with one key and different
  // values would fail here.
  Check(table.GetValue(row.Key, column, kDefault, allowed) == value);
}

// The test for finiteness also turns away NaN and infinity, which a sum over bad cells could
// produce.
bool IsStat(float value) { return std::isfinite(value) && value >= 0; }

/// What the game makes of the tables once they are in force.
void ReadAsTheGame(const Brimsel::FlightTableMap& tables) {
  // The largest possible count is the likeliest to push the result to infinity.
  const float coins = Scripts::PlayerLevelManager::CoinsForKills(std::numeric_limits<int>::max());
  Check(std::isfinite(coins) && coins >= 0);

  const auto monsters = tables.find("NewMonsterStats");
  // A reply may be valid without this table.
  if (monsters == tables.end()) return;
  for (const Brimsel::FlightRowData& row : monsters->second) {
    const Scripts::EnemyStats stats = Scripts::EnemyStats{}.TunedBy(row.Key);
    for (const float value : {stats.damage, stats.contactDamage, stats.attackRange, stats.speed, stats.moveTime,
                              stats.idleTime, stats.damageReduction, stats.internalMultiplier}) {
      Check(IsStat(value));
    }
    for (const Scripts::RoomGrowth& growth : {stats.healthGrowth, stats.damageGrowth, stats.contactGrowth}) {
      // One room past the last, so growth is also tried just beyond the normal range.
      Check(IsStat(growth.FactorIn(Scripts::LocationManager::kLastRoom + 1)));
    }
  }
}

}  // namespace

void Fuzz(const std::string& input) {
  Brimsel::FlightTableMap tables;
  try {
    tables = Brimsel::FlightServerResponseParser::ParseFlight(input);
  } catch (const std::runtime_error&) {
    return;
  }
  Check(!tables.empty());
  for (const auto& [name, table] : tables) {
    for (const Brimsel::FlightRowData& row : table) {
      for (const auto& [column, cell] : row.Data) {
        Check(table.GetValue(row.Key, column, "") == cell);
        Check(std::isfinite(row.GetValue(column, 0.0f)));
        // The whole number and the truth value are not compared with anything; the reads just have
        // to return.
        row.GetValue(column, 0);
        row.GetValue(column, false);
        for (const FlightRange<float> range :
             {FlightRanges::CHANCE, FlightRanges::MULTIPLIER, FlightRanges::LASTING_MULTIPLIER, FlightRanges::STAT}) {
          CheckRead(table, row, column, range);
        }
        CheckRead(table, row, column, FlightRanges::COUNT);
      }
    }
  }
  // This must come before ReadAsTheGame, as TunedBy receives nothing but a row's key and
  // CoinsForKills nothing but a count.
  Brimsel::GlobalContext::Flight().FlightData() = tables;
  ReadAsTheGame(tables);
}
