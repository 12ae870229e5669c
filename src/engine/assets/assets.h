#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/type_name.h"

namespace engine {

/// Loads content by its path under the assets folder, less the extension. Faulty content throws a `ContentError`.
///
/// A YAML file names its class in `type`; one without is a `Template`. Either can build on others with `extends`. A
/// file marked `abstract: true` is only there to be extended: it is in no list and need not be complete.
class Assets {
 public:
  template <class T>
  static T& Load(std::string_view path) {
    if (T* asset = Find<T>(path)) return *asset;
    ThrowMissing(path, TypeName<T>());
  }

  /// Null when there is no such asset of that type.
  template <class T>
  static T* Find(std::string_view path) {
    return dynamic_cast<T*>(FindAny(path));
  }
  static Asset* FindAny(std::string_view path);

  /// Every asset of that type in the folder and below it, in the order of their paths.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    const auto fits = [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
    for (const std::string& path : List(folder, fits)) assets.emplace_back(Load<T>(path));
    return assets;
  }

  /// Loads all content, and answers what is wrong with it.
  static std::vector<std::string> Validate();

  static void AddFolder(const std::string& folder);
  /// Adds a file that exists only in memory, such as a test's fixture. `file` has its extension.
  static void AddFile(std::string_view file, std::string contents);

 private:
  static std::vector<std::string> List(std::string_view folder, bool (*fits)(const Asset&));
  [[noreturn]] static void ThrowMissing(std::string_view path, std::string_view typeName);
};

}  // namespace engine
