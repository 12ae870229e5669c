#pragma once

namespace Palvanteer {

struct ScoreChangeEvent {
  int Score = 0;
  int DeltaScore = 0;
};

/// Published once in a launch, and only when there was a high score to beat.
struct HighscoreBeatEvent {
  int NewHighscore = 0;
};

struct CustomScoreBeatEvent {
  float CustomScore = 0;
};

/// A score with a stored best, and marks at even steps along the way.
class ScoreManager {
 public:
  static void Initialize() { Load(); }

  static int Score();
  /// Passes at most one mark.
  static void SetScore(int value);
  static int Highscore();
  static void SetHighscore(int value);
  /// There are no marks while it is below 1.
  static int CustomScoreStep();
  static void SetCustomScoreStep(int value);
  static void ResetCustomScore();

  static void Load();
  static void Save();
  /// Keeps the score if it is the best, and silently returns it to 0.
  static void Reset();
};

}  // namespace Palvanteer
