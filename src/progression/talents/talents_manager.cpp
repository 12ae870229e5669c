/*
 * Keeps the talents, their levels and the order in which they are bought. `Initialize` has to run
 * first: it loads the settings and stored levels, draws the path and finishes a purchase left open
 * by an earlier run. A purchase then goes from `GetNextTalent` through `BeginPurchase`, which
 * stores the paid type, to `CompletePurchase`, which clears that mark and raises the talent. The
 * tree level is not stored but summed from the talents' levels, and it selects the price, the next
 * step of the path and the account level needed.
 */
#include "progression/talents/talents_manager.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/events/pub_sub_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/split.h"
#include "engine/math/random.h"
#include "engine/storage/save_file.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "progression/account/game_level_manager.h"

namespace Scripts {
namespace {

using Brimsel::FlightColumnKeys;
using Brimsel::FlightTableKeys;
using engine::SaveFile;

constexpr char kPaidTalentKey[] = "PaidTalent";
// Serves both before `Initialize` has run and when the configuration gives no value.
constexpr int kDefaultEnableLevel = 3;

struct TalentsState {
  std::vector<Talent> talents;
  engine::Ref<TalentPriceProgress> talentPriceProgress;
  // Equals the sum of all the talents' levels, except while listeners are told of a raise.
  int currentTalentTreeLevel = 0;
  /// By tree level, from 1.
  std::map<int, TalentType> talentPaths;
  int enableTalentGameLevel = kDefaultEnableLevel;
};
TalentsState& Self() { return engine::State<TalentsState>(); }

// The key contains the enumerator's name, so renaming a talent type would lose the levels stored
// for it.
std::string LevelKey(const TalentSettings& settings) {
  return "TPP_" + std::string(engine::EnumName(settings.talentType));
}

/// The tree rises at most two steps more than there are account levels, when it opens at level 0; no talent rises
/// further.
int MostTalentLevel() { return GameLevelManager::TopLevel() + 2; }

/// Every talent's name is one word, so a name in any case is found by giving it one capital.
std::optional<TalentType> ParseTalent(std::string name) {
  for (bool isFirst = true; char& letter : name) {
    const auto code = static_cast<unsigned char>(letter);
    // `std::exchange` yields true for the first letter alone, so "LUCK" and "luck" both become
    // "Luck".
    letter = char(std::exchange(isFirst, false) ? std::toupper(code) : std::tolower(code));
  }
  return engine::ParseEnum<TalentType>(name);
}

/// Where a row names several talents, one is drawn anew at every launch.
void InitTalentPath() {
  const Brimsel::FlightTableData* path =
      Brimsel::GlobalContext::Flight().GetFlightTableData(FlightTableKeys::TALENT_PATH);
  // Rows are keyed from 1 up to and including the count. Without a table the path stays empty, and
  // every next talent is `Vitality`.
  for (int level = 1; path && level <= path->Count(); ++level) {
    const auto names = engine::Split(path->GetValue(std::to_string(level), FlightColumnKeys::TALENT, ""), ',');
    const std::string& name = names[engine::Random::Range(0, int(names.size()))];
    if (const std::optional<TalentType> type = ParseTalent(name)) {
      // A row whose name is unknown leaves a gap, which `GetNextTalent` treats like the end of the
      // path.
      Self().talentPaths[level] = *type;
    } else {
      Brimsel::BrDebug::LogErrorFormat({}, "InitTalentPath error! Level={0},Talent={1}", level, name);
    }
  }
}

}  // namespace

void TalentsManager::Initialize() {
  TalentsState& self = Self();
  self.talentPriceProgress =
      engine::Assets::Load<TalentPriceProgress>("TalentsSettings/PriceProgress/TalentPriceProgress");
  for (const auto& settings : engine::Assets::LoadAll<TalentSettings>("TalentsSettings")) {
    // The stored level is held between 0 and the most that the account levels permit, so a damaged
    // save cannot inflate the tree level summed below.
    self.talents.push_back({settings, SaveFile::LoadWithin(LevelKey(*settings), 0, 0, MostTalentLevel())});
    self.currentTalentTreeLevel += self.talents.back().TalentLevel;
  }
  InitTalentPath();
  self.enableTalentGameLevel = Brimsel::GlobalContext::Flight().GetFlightValue(
      FlightTableKeys::GAME_CONFIG, "EnableTalentGameLevel", FlightColumnKeys::CONFIG_VALUE, kDefaultEnableLevel,
      Brimsel::FlightRanges::COUNT);
  // Comes last, since it needs the loaded talents and the complete tree level.
  CompletePurchase();
}

const std::vector<Talent>& TalentsManager::AllTalents() { return Self().talents; }

Talent* TalentsManager::GetTalentStatsByType(TalentType talentType) {
  for (Talent& talent : Self().talents) {
    // The pointer stays valid because the list grows only in `Initialize`.
    if (talent.TalentSettings->talentType == talentType) return &talent;
  }
  return nullptr;
}

float TalentsManager::ValueOf(TalentType talentType) {
  const Talent* talent = GetTalentStatsByType(talentType);
  return talent ? talent->GetTalentValue() : 0;
}

int TalentsManager::CurrentTalentTreeLevel() { return Self().currentTalentTreeLevel; }

int TalentsManager::EnableTalentGameLevel() { return Self().enableTalentGameLevel; }

// The first purchase is priced at progress 0, as the level counts the purchases already made.
float TalentsManager::TalentUpgradePrice() { return Self().talentPriceProgress->GetProgress(CurrentTalentTreeLevel()); }

bool TalentsManager::CheckUpgradeGameLevel() {
  // With talents enabled at 3, a current level of 2 gives 0 and allows the first purchase; a level
  // of 3 gives 1 and allows the second.
  return GameLevelManager::CurrentGameLevel() - EnableTalentGameLevel() + 1 >= CurrentTalentTreeLevel();
}

TalentType TalentsManager::GetNextTalent() {
  // The path counts from 1, the purchases from 0; hence the step after the present level is the
  // next one.
  const auto step = Self().talentPaths.find(CurrentTalentTreeLevel() + 1);
  const Talent* talent = step == Self().talentPaths.end() ? nullptr : GetTalentStatsByType(step->second);
  return talent && talent->CanRise() ? step->second : TalentType::Vitality;
}

void TalentsManager::UpgradeTalent(TalentType talentType) {
  Talent* talent = GetTalentStatsByType(talentType);
  // A type without settings, or a single talent already raised, changes nothing and tells no one.
  if (!talent || !talent->CanRise()) return;
  ++talent->TalentLevel;
  // Published between the two increments: listeners rely on seeing the talent raised and the tree
  // level still old.
  PubSubManager::Publish(TalentWasUpdatedEvent{talent});
  ++Self().currentTalentTreeLevel;
  for (const Talent& each : AllTalents()) SaveFile::Save(LevelKey(*each.TalentSettings), each.TalentLevel);
}

void TalentsManager::BeginPurchase(TalentType talentType) { SaveFile::Save(kPaidTalentKey, talentType); }

void TalentsManager::CompletePurchase() {
  if (!SaveFile::KeyExists(kPaidTalentKey)) return;
  // Read before the raise, which changes the tree level.
  const bool isFirst = CurrentTalentTreeLevel() == 0;
  const TalentType paid = SaveFile::Load(kPaidTalentKey, TalentType::Vitality);
  // Cleared before the raise, so that one payment is not completed twice, even if a listener leads
  // back here.
  SaveFile::Delete(kPaidTalentKey);
  UpgradeTalent(paid);
  if (!isFirst) GameLevelManager::DegreesAvailableTalentsUpgrade();
}

}  // namespace Scripts
