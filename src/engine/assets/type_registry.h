#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// The component and asset classes that content can name.
class TypeRegistry {
 public:
  using CreateAsset = std::unique_ptr<Asset> (*)();

  /// Adds components and assets under their class names.
  template <class... Types>
  void Add() {
    (AddOne<Types>(), ...);
  }
  /// Makes files with that extension load as `T`.
  template <class T>
  void AddFile(std::string_view extension) {
    fileTypes[extension] = &Create<T>;
  }

  // Each answers null for what it does not know.
  const ComponentType* FindComponentType(std::string_view name) const { return FindIn(componentTypes, name); }
  CreateAsset FindAssetType(std::string_view name) const { return FindIn(assetTypes, name); }
  CreateAsset FindFileType(std::string_view extension) const { return FindIn(fileTypes, extension); }

 private:
  template <class T>
  static std::unique_ptr<Asset> Create() {
    return std::make_unique<T>();
  }

  template <class T>
  void AddOne() {
    if constexpr (std::is_base_of_v<Component, T>) {
      componentTypes[TypeName<T>()] = &ComponentTypeOf<T>();
    } else {
      assetTypes[TypeName<T>()] = &Create<T>;
    }
  }

  template <class Value>
  static Value FindIn(const std::map<std::string_view, Value>& types, std::string_view name) {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
  }

  std::map<std::string_view, const ComponentType*> componentTypes;
  std::map<std::string_view, CreateAsset> assetTypes;
  std::map<std::string_view, CreateAsset> fileTypes;
};

}  // namespace engine
