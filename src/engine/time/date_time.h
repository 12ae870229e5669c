#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

/// A length of time in ticks of 100 ns. The parts of a negative span are negative.
struct TimeSpan {
  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  double TotalSeconds() const { return double(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return double(ticks) / kTicksPerDay; }

  int Days() const { return int(ticks / kTicksPerDay); }
  int Hours() const { return int(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return int(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return int(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a wall clock, in ticks of 100 ns since the first of January of the year 1. It knows no time zone.
struct DateTime {
  std::int64_t ticks = 0;

  static DateTime FromDate(int year, int month, int day);
  static DateTime UnixEpoch() { return FromDate(1970, 1, 1); }
  /// Reads what `ToText` writes.
  static std::optional<DateTime> Parse(std::string_view text);

  /// The midnight that began this day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  TimeSpan TimeOfDay() const { return {ticks % kTicksPerDay}; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// "2026-03-01T09:30:00.0000000"
  std::string ToText() const;

  DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
