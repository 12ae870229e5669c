#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that take on pure work, such as turning a drawing into pixels, first come first served. What they make must
/// not depend on when they make it, so that nothing the game decides can hang on their timing.
class Workers {
 public:
  /// One fewer than the machine has cores, but at least one and at most two: the software driver needs the rest.
  Workers();
  /// Finishes the work that has begun and drops the rest.
  ~Workers();

  /// The threads that the pictures of every window share.
  static Workers& Shared();

  template <typename Function>
  auto Run(Function work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    Push([task] { (*task)(); });
    return result;
  }

 private:
  void Push(std::function<void()> work);
  void Serve();

  std::mutex mutex;
  std::condition_variable signal;
  std::deque<std::function<void()>> waiting;
  bool isStopping = false;
  std::vector<std::thread> threads;
};

}  // namespace engine
