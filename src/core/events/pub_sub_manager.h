#pragma once

#include <type_traits>
#include <typeindex>

#include "engine/scene/hook.h"
#include "engine/scene/routine.h"
#include "engine/scene/state.h"

namespace Palvanteer {

/// An event that is also delivered, converted, to the listeners of its `BaseEvent`.
template <class T>
concept HasBaseEvent = requires {
  typename T::BaseEvent;
};
/// An event without data: published and received without arguments.
template <class T>
concept IEmptyEvent = std::is_empty_v<T> && !HasBaseEvent<T>;
/// An event with data: its listeners take the record as `const T&`.
template <class T>
concept IParameterizedEvent = !IEmptyEvent<T>;

template <class T>
using ParameterizedAction = engine::Listener<const T&>;
using Action = engine::Listener<>;

/// The game's event bus. An event is any plain record; delivery is synchronous and in the order of registration, with
/// the rules of `engine::Hook`: publications nest, a failure reaches the publisher, and the listener of a component
/// that is gone drops out by itself.
///
/// Components register with `unregisterOnLevelUnload` true; static managers, which outlive the scene, with false.
class PubSubManager {
 public:
  template <class T>
  using HookOf = std::conditional_t<IEmptyEvent<T>, engine::Hook<>, engine::Hook<const T&>>;
  /// An `Action` or a `ParameterizedAction`, as the event needs.
  template <class T>
  using ListenerOf = typename HookOf<T>::Entry;

  static void Initialize();

  template <class T>
  static void RegisterListener(const ListenerOf<T>& action, bool unregisterOnLevelUnload) {
    Subscribers<T>& subscribers = SubscribersOf<T>();
    subscribers.live.Add(action);
    if (!unregisterOnLevelUnload) subscribers.persistent.Add(action);
  }

  /// Removes the listener's last registration, persistent or not.
  template <class T>
  static void UnregisterListener(const ListenerOf<T>& action) {
    Subscribers<T>& subscribers = SubscribersOf<T>();
    subscribers.live.Remove(action);
    subscribers.persistent.Remove(action);
  }

  template <IParameterizedEvent T>
  static void Publish(const T eventToPublish) {
    SubscribersOf<T>().live(eventToPublish);
    if constexpr (HasBaseEvent<T>) Publish(typename T::BaseEvent(eventToPublish));
  }

  template <IEmptyEvent T>
  static void Publish() {
    SubscribersOf<T>().live();
  }

  /// A wait that ends at the first frame after `PublishRoutineEvent<T>`. `Publish` does not end it.
  template <IEmptyEvent T>
  static engine::RoutineHandle RegisterRoutineListener() {
    return BeginWait(typeid(T));
  }

  template <IEmptyEvent T>
  static void PublishRoutineEvent() {
    EndWaits(typeid(T));
  }

 private:
  template <class T>
  struct Subscribers {
    HookOf<T> live;
    HookOf<T> persistent;
    int unloadsSeen = SceneUnloads();
  };

  /// Scene-bound listeners are dropped here, at the first use of their event after a scene was unloaded.
  template <class T>
  static Subscribers<T>& SubscribersOf() {
    auto& subscribers = engine::State<Subscribers<T>>();
    if (subscribers.unloadsSeen != SceneUnloads()) {
      subscribers.unloadsSeen = SceneUnloads();
      subscribers.live = subscribers.persistent;
    }
    return subscribers;
  }

  static int SceneUnloads();
  static engine::RoutineHandle BeginWait(std::type_index event);
  static void EndWaits(std::type_index event);
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::PubSubManager;
}  // namespace Scripts
