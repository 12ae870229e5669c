#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Owns the state of every static manager for one run of the application, one struct of each type. While a store
/// exists it is the current one; there is never more than one.
class StateStore {
 public:
  StateStore();
  /// Frees the structs, the newest first.
  ~StateStore();
  StateStore(const StateStore&) = delete;
  StateStore& operator=(const StateStore&) = delete;

  static bool Exists() { return current != nullptr; }

  template <class T>
  static T& Get() {
    static const std::size_t slot = slotCount++;
    if (current && slot < current->slots.size() && current->slots[slot]) return *static_cast<T*>(current->slots[slot]);
    return *static_cast<T*>(Keep(slot, {new T(), [](void* state) { delete static_cast<T*>(state); }}));
  }

 private:
  using Owned = std::unique_ptr<void, void (*)(void*)>;

  static void* Keep(std::size_t slot, Owned state);

  static inline StateStore* current = nullptr;
  static inline std::atomic<std::size_t> slotCount = 0;

  std::vector<void*> slots;
  std::vector<Owned> owned;
};

/// The running application's one `T`, made on first use and gone when the application quits. Main thread only.
template <class T>
T& State() {
  return StateStore::Get<T>();
}

}  // namespace engine
