#pragma once

#include <concepts>

#include "engine/scene/hook.h"
#include "engine/scene/state.h"

namespace Brimsel {

/// Marks an event that is posted as a type alone.
struct IEvent {};
/// Marks an event that carries a record.
struct IEventWithData {};

/// The framework's event bus. Delivery is synchronous and in order of registration, to the listeners of exactly the
/// type named. A scene reload removes no listener.
///
///     EventCenter::RegisterEvent<OnIapEvent>({this, &Shop::OnPurchase});
class EventCenter {
 public:
  template <class T>
  using EventCallbackWithData = engine::Listener<const T&>;

  template <std::derived_from<IEvent> T>
  static void RegisterEvent(engine::Listener<> callback) {
    Of<T>().plain.Add(std::move(callback));
  }
  template <std::derived_from<IEventWithData> T>
  static void RegisterEvent(EventCallbackWithData<T> callback) {
    Of<T>().withData.Add(std::move(callback));
  }

  /// Removes the last registration of the callback.
  template <std::derived_from<IEvent> T>
  static void UnregisterEvent(const engine::Listener<>& callback) {
    Of<T>().plain.Remove(callback);
  }
  template <std::derived_from<IEventWithData> T>
  static void UnregisterEvent(const EventCallbackWithData<T>& callback) {
    Of<T>().withData.Remove(callback);
  }

  template <std::derived_from<IEvent> T>
  static void PostEvent() {
    Of<T>().plain();
  }
  template <std::derived_from<IEventWithData> T>
  static void PostEvent(const T& postedEvent) {
    Of<T>().withData(postedEvent);
  }

 private:
  template <class T>
  struct Subscribers {
    engine::Hook<> plain;
    engine::Hook<const T&> withData;
  };

  template <class T>
  static Subscribers<T>& Of() {
    return engine::State<Subscribers<T>>();
  }
};

}  // namespace Brimsel
