/*
 * Turns tick counts into calendar dates and text, and back. The calendar work is left to
 * `std::chrono`, with days counted from `kFirstDay`; `Parse` leans on `ToText` to decide what is
 * valid.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/math/numbers.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;

chrono::year_month_day CalendarDate(DateTime time) { return kFirstDay + chrono::days{time.ticks / kTicksPerDay}; }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Keeps the product within 64 bits: 3.2e11 s are 3.2e18 ticks, and the type ends near 9.2e18.
  constexpr double kTenThousandYears = 3.2e11;
  return {std::llround(std::clamp(seconds, -kTenThousandYears, kTenThousandYears) * kTicksPerSecond)};
}

DateTime DateTime::FromDate(int year, int month, int day) {
  return {(chrono::sys_days{chrono::year{year} / month / day} - kFirstDay).count() * kTicksPerDay};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The fixed length also keeps every `substr` below within the text.
  if (text.size() != DateTime{}.ToText().size()) return std::nullopt;
  // A part that is no number counts as 0 here; the comparison at the end turns such a text down.
  const auto number = [&](std::size_t at, std::size_t length) { return ParseInt(text.substr(at, length)).value_or(0); };
  const std::int64_t seconds = number(11, 2) * 3600 + number(14, 2) * 60 + number(17, 2);
  const DateTime time =
      FromDate(number(0, 4), number(5, 2), number(8, 2)) + TimeSpan{seconds * kTicksPerSecond + number(20, 7)};
  // Writing the result again catches whatever was read loosely. "2026-02-30" becomes the 2nd of
  // March, which does not match.
  if (time.ticks < 0 || time.ToText() != text) return std::nullopt;
  return time;
}

int DateTime::Year() const { return int(CalendarDate(*this).year()); }

int DateTime::Month() const { return int(unsigned(CalendarDate(*this).month())); }

int DateTime::Day() const { return int(unsigned(CalendarDate(*this).day())); }

std::string DateTime::ToText() const {
  const TimeSpan time = TimeOfDay();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                     time.Seconds(), ticks % kTicksPerSecond);
}

}  // namespace engine
