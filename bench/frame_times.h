#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// How long each of many frames took, in milliseconds of real time.
class FrameTimes {
 public:
  using Clock = std::chrono::steady_clock;

  void Begin(Clock::time_point time = Clock::now()) { began = time; }
  /// Ends a frame and begins the next.
  void Lap() {
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    Begin();
  }

  /// The time that so many frames in a hundred kept within.
  double Percentile(std::size_t percent) const {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    return sorted.at(std::min(sorted.size() * percent / 100, sorted.size() - 1));
  }

  void Report(benchmark::State& state) const {
    state.counters["median_ms"] = Percentile(50);
    state.counters["p95_ms"] = Percentile(95);
    state.counters["slowest_ms"] = Percentile(100);
  }

 private:
  Clock::time_point began = Clock::now();
  std::vector<double> times;
};

}  // namespace bench
