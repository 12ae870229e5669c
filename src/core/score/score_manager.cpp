/*
 * Keeps a score and its best, and publishes events as the score changes. `SetScore` checks each
 * new value against the next mark and the best, but only `Reset` raises the best to the score and
 * saves it.
 */
#include "core/score/score_manager.h"

#include <utility>

#include "core/events/pub_sub_manager.h"
#include "engine/storage/save_file.h"

namespace Palvanteer {
namespace {

constexpr char kScoreKey[] = "TMP_S";
constexpr char kHighscoreKey[] = "TMP_H";

struct ScoreState {
  int score = 0;
  int highscore = 0;
  bool wasHighscoreBeaten = false;
  float nextCustomScore = 0;
  int customScoreStep = 0;
};
ScoreState& Self() { return engine::State<ScoreState>(); }

}  // namespace

int ScoreManager::Score() { return Self().score; }

void ScoreManager::SetScore(int value) {
  ScoreState& self = Self();
  if (value == self.score) return;
  const int old = std::exchange(self.score, value);

  // The mark starts at 0, so the first pass only moves it, without an event. With a step of 10,
  // scores 3, 12 and 25 publish nothing, 10 and 20.
  if (self.customScoreStep >= 1 && self.nextCustomScore < float(value)) {
    if (self.nextCustomScore > 0) PubSubManager::Publish(CustomScoreBeatEvent{self.nextCustomScore});
    self.nextCustomScore += float(self.customScoreStep);
  }
  // The best is not raised here, so the flag keeps further rises from publishing again.
  if (value > self.highscore && self.highscore >= 1 && !self.wasHighscoreBeaten) {
    self.wasHighscoreBeaten = true;
    PubSubManager::Publish(HighscoreBeatEvent{value});
  }
  PubSubManager::Publish(ScoreChangeEvent{value, value - old});
}

int ScoreManager::Highscore() { return Self().highscore; }

void ScoreManager::SetHighscore(int value) { Self().highscore = value; }

int ScoreManager::CustomScoreStep() { return Self().customScoreStep; }

void ScoreManager::SetCustomScoreStep(int value) { Self().customScoreStep = value; }

void ScoreManager::ResetCustomScore() { Self().nextCustomScore = 0; }

void ScoreManager::Load() {
  // The score goes first: at launch the best is still 0, so restoring the score does not count as
  // beating it.
  SetScore(engine::SaveFile::Load(kScoreKey, 0));
  SetHighscore(engine::SaveFile::Load(kHighscoreKey, 0));
}

void ScoreManager::Save() { engine::SaveFile::Save(kScoreKey, Score()); }

void ScoreManager::Reset() {
  if (Score() > Highscore()) {
    SetHighscore(Score());
    engine::SaveFile::Save(kHighscoreKey, Highscore());
  }
  // Bypasses `SetScore` and its events. The next mark stays where it is until `ResetCustomScore`.
  Self().score = 0;
  Save();
}

}  // namespace Palvanteer
