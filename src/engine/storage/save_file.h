#pragma once

#include <string_view>
#include <type_traits>

#include "engine/assets/fields.h"

namespace engine {

/// Typed values under string keys, one JSON file to a key. Any type that values.h can write will do, records included.
///
/// Reads come from memory and are cheap. What a frame saves reaches the disk together with everything else that the
/// frame stored. A value that does not read as the type asked for counts as a damaged file.
class SaveFile {
 public:
  template <class T>
  static void Save(std::string_view key, const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      SaveAs<std::string>(key, std::string(value));
    } else {
      SaveAs<T>(key, value);
    }
  }

  template <class T>
  static T Load(std::string_view key, T defaultValue = {}) {
    while (const Node* stored = Find(key)) {
      try {
        if (Optional<T> || stored->GetKind() == WriteValue(T{}).GetKind()) {
          return As<T>(*stored, {.ignoresUnknownFields = true});
        }
      } catch (const ContentError&) {
      }
      Reject(key);
    }
    return defaultValue;
  }

  static bool KeyExists(std::string_view key) { return Find(key) != nullptr; }
  static void Delete(std::string_view key);

 private:
  template <class T>
  static void SaveAs(std::string_view key, const T& value) {
    // Reading first sets a damaged file aside before it could be overwritten.
    Load<T>(key);
    Store(key, WriteValue(value));
  }

  static void Store(std::string_view key, Node value);
  static const Node* Find(std::string_view key);
  static void Reject(std::string_view key);
};

}  // namespace engine
