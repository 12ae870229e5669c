#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/listener.h"

namespace engine {

/// A list of listeners that are called in the order in which they were added; one added twice is called twice.
///
/// A call serves the list as it stood when the call began, so listeners may add, remove and call again. An exception
/// ends the call and reaches the caller. A listener whose owner is gone drops out by itself.
template <class... Args>
class Hook {
 public:
  using Entry = Listener<Args...>;

  void Add(Entry listener) { Edit().push_back(std::move(listener)); }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Entry(owner, std::move(function)));
  }

  /// Removes the last occurrence, if there is one.
  void Remove(const Entry& listener) {
    List& list = Edit();
    const auto last = std::find(list.rbegin(), list.rend(), listener);
    if (last != list.rend()) list.erase(std::next(last).base());
  }
  template <class Owner, class Function>
  void Remove(Owner* owner, Function function) {
    Remove(Entry(owner, function));
  }

  template <class Owner>
  void RemoveAllOf(const Owner* owner) {
    std::erase_if(Edit(), [&](const Entry& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { listeners.reset(); }

  bool IsEmpty() const { return !listeners || listeners->empty(); }
  bool Contains(const Entry& listener) const {
    return listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
  }

  void operator()(Args... args) const {
    if (const std::shared_ptr<const List> snapshot = listeners) {
      for (const Entry& listener : *snapshot) listener(args...);
    }
  }

 private:
  using List = std::vector<Entry>;

  /// The list, copied first if a call or another hook is still reading it.
  List& Edit() {
    if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List{});
    std::erase_if(*listeners, [](const Entry& listener) { return !listener; });
    return *listeners;
  }

  std::shared_ptr<List> listeners;
};

}  // namespace engine
