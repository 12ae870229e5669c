/*
 * Renders sounds to samples and checks the numbers: loudness and clean ends for every sound asset,
 * length and pitch for a single note.
 */
#include "engine/audio/sound.h"

#include "game/game_test.h"

namespace testing {
namespace {

using engine::Sound;
using Sounds = RulesTest;

TEST_F(Sounds, AreAudibleLeaveHeadroomAndEndWithoutAClick) {
  const auto sounds = engine::Assets::LoadAll<Sound>("Sounds");
  ASSERT_THAT(sounds, Not(IsEmpty()));
  for (const auto& sound : sounds) {
    const std::vector<std::int16_t> samples = sound->Render();
    ASSERT_THAT(samples, Not(IsEmpty())) << sound->Path();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The signs turn both values into `int`, so -32768 can be negated without overflow and
    // `std::max` gets two of one type.
    EXPECT_THAT(std::max(-lowest, +highest), AllOf(Gt(3000), Lt(30000))) << sound->Path();
    // An effect begins and ends in silence, and a tune ends where it begins.
    EXPECT_NEAR(samples.back(), samples.front(), 600) << sound->Path();
  }
}

TEST_F(Sounds, ANoteHasItsPitchAndLength) {
  engine::Assets::AddFile("Fork.yaml", "{type: Sound, voices: [{notes: '. A3:2', step: 0.5, length: 0.5, fade: 0}]}");
  const std::vector<std::int16_t> samples = engine::Assets::Load<Sound>("Fork").Render();
  int cycles = 0;
  // Counts upward zero crossings, one a cycle. Three steps of 0.5 s make 1.5 s; the note fills two
  // of them, so 220 Hz gives 220 cycles.
  for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_EQ(samples.size(), Sound::kSampleRate * 3u / 2);
  EXPECT_NEAR(cycles, 220, 1);
}

}  // namespace
}  // namespace testing
