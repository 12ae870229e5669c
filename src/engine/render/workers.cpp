#include "engine/render/workers.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The software driver draws on every core, and each more of ours slowed its frames more than it sped up the pictures:
/// with two, a screen's first frame came soonest.
constexpr unsigned kMostThreads = 2;

/// Each thread keeps memory of its own for what it allocates, and pictures in the making take much. Under the address
/// sanitizer the allocator is not the C library's, whose trim would read an arena that was never made.
void HandBackMemory() {
#ifndef __SANITIZE_ADDRESS__
  malloc_trim(0);
#endif
}

}  // namespace

Workers::Workers() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
    waiting.clear();
  }
  signal.notify_all();
  for (std::thread& thread : threads) thread.join();
}

Workers& Workers::Shared() {
  static Workers workers;
  return workers;
}

void Workers::Push(std::function<void()> work) {
  {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(work));
  }
  signal.notify_one();
}

void Workers::Serve() {
  bool hasWorked = false;
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex);
      if (waiting.empty() && std::exchange(hasWorked, false)) {
        lock.unlock();
        HandBackMemory();
        lock.lock();
      }
      signal.wait(lock, [this] { return isStopping || !waiting.empty(); });
      if (isStopping) return;
      work = std::move(waiting.front());
      waiting.pop_front();
    }
    work();
    hasWorked = true;
  }
}

}  // namespace engine
