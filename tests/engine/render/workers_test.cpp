/*
 * Queues many small jobs and checks through their futures that results reach the right caller and
 * that destroying the workers settles every future.
 */
#include "engine/render/workers.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(WorkersTest, HandBackWhatEachPieceOfWorkMade) {
  Workers workers;
  std::vector<std::future<int>> results;
  for (int i = 0; i < 200; ++i) results.push_back(workers.Run([i] { return i * i; }));
  for (int i = 0; i < 200; ++i) EXPECT_EQ(results[i].get(), i * i);
}

/// Work that was dropped must not leave anyone waiting for it for ever.
TEST(WorkersTest, LeaveNothingPendingOnceGone) {
  std::vector<std::future<int>> results;
  {
    // The inner scope destroys the workers right after queuing, while jobs may still be waiting.
    Workers workers;
    for (int i = 0; i < 2000; ++i) results.push_back(workers.Run([i] { return i; }));
  }
  for (std::future<int>& result : results) {
    // A wait of zero only asks for the state, so a forgotten future fails here instead of blocking
    // in get.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    try {
      result.get();
    } catch (const std::future_error& dropped) {
      EXPECT_EQ(dropped.code(), std::future_errc::broken_promise);
    }
  }
}

}  // namespace
}  // namespace engine
