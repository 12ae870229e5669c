#pragma once

#include <memory>

#include "engine/scene/state.h"

namespace Brimsel {

/// The base of a service object: there is one `T`, made on first use, until the application quits.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  /// A read from within `Initialize` answers the object that is being initialised.
  static T& Instance() {
    std::unique_ptr<T>& instance = engine::State<std::unique_ptr<T>>();
    if (!instance) {
      instance = std::make_unique<T>();
      static_cast<Singleton&>(*instance).Initialize();
    }
    return *instance;
  }

 protected:
  Singleton() = default;

  virtual void Initialize() {}
};

}  // namespace Brimsel
