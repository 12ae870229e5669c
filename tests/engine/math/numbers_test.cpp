/*
 * Pins down the edge cases of rounding, number texts, dates and random ranges, where two plausible
 * rules would give different results.
 */
#include "engine/math/numbers.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/math/random.h"
#include "engine/time/date_time.h"

namespace testing {
namespace {

using engine::DateTime;

TEST(Numbers, RoundHalvesToEvenButWriteThemAwayFromZero) {
  EXPECT_THAT((std::vector{engine::RoundToInt(0.5f), engine::RoundToInt(1.5f), engine::RoundToInt(-2.5f)}),
              ElementsAre(0, 2, -2));
  // With a pattern, 2.5 becomes 3, though RoundToInt would give 2. A value that rounds to zero
  // loses its minus sign, and 999.999 carries into a fourth digit.
  const std::tuple<float, const char*, const char*> cases[] = {
      {2.5f, "0", "3"},      {-2.5f, "0", "-3"}, {-0.2f, "0", "0"},     {999.999f, "0.0", "1000.0"},
      {1.45f, "0.0", "1.5"}, {3, "0.##", "3"},   {3.1f, "0.##", "3.1"}, {0.005f, "0.##", "0.01"},
      {7, "00", "07"},       {-7, "00", "-07"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(engine::ToText(value, pattern), text);
  EXPECT_EQ(engine::ToText(9.98f), "9.98");
  EXPECT_EQ(engine::ToText(1000000.0f), "1000000");
}

TEST(Numbers, ParseOnlyWholeFiniteTexts) {
  EXPECT_EQ(engine::ParseInt(" +12 "), 12);
  EXPECT_EQ(engine::ParseFloat("-.5"), -0.5f);
  // The last text has only digits but exceeds a 32-bit int, as 1e99 below exceeds a float; both
  // must be refused, not clamped.
  for (const char* text : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(engine::ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1,5", "1e99"}) EXPECT_FALSE(engine::ParseFloat(text)) << text;
}

TEST(Dates, CountTicksFromTheYearOneAndSurviveText) {
  EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
  // A day has 864,000,000,000 ticks of 100 nanoseconds, so this is the last tick of the leap day,
  // and all seven decimals must survive the text.
  const DateTime leapDay = DateTime::FromDate(2024, 2, 29) + engine::TimeSpan{863'999'999'999};
  EXPECT_EQ(leapDay.ToText(), "2024-02-29T23:59:59.9999999");
  EXPECT_EQ(DateTime::Parse(leapDay.ToText()), leapDay);
  EXPECT_FALSE(DateTime::Parse("2023-02-29T00:00:00.0000000"));
}

TEST(Chance, WholeRangesExcludeTheirEndAndFloatRangesIncludeIt) {
  engine::RandomSource source(3);
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(source.Range(-1, 2));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
  EXPECT_EQ(source.Range(4, 4), 4);

  // The rigged source yields its upper extreme: the whole range must still stay at 2, below its
  // end, while the float range reaches 3.
  source.Rig([] { return 1.0f; });
  EXPECT_EQ(source.Range(0, 3), 2);
  EXPECT_EQ(source.Range(0.0f, 3.0f), 3);
}

}  // namespace
}  // namespace testing
