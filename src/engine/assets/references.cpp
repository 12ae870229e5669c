/*
 * Turns the text of a reference into the asset, object or component that it means. An asset is
 * found by the whole text; otherwise the text is split into an object's path and a component's
 * key, and the path is followed from the object being read. The caller's `fits` decides whether a
 * candidate has the right type. Empty text means null, and a failed search is blamed on the node.
 */
#include "engine/assets/references.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

Object* FindFrom(Object& from, std::string_view path) {
  if (path == ".") return &from;
  if (path == "..") return from.Parent();
  // Each "../" climbs one parent, and climbing past the top finds nothing.
  if (path.starts_with("../")) return from.Parent() ? FindFrom(*from.Parent(), path.substr(3)) : nullptr;
  for (Object* scope = &from; scope; scope = scope->Parent()) {
    if (Object* found = scope->Find(path)) return found;
  }
  return nullptr;
}

}  // namespace

Object& ResolvePath(std::string_view path, const Node& node, const Reader& reader) {
  if (!reader.object) node.Fail("only a template's component can refer to an object");
  Object* found = FindFrom(*reader.object, path);
  if (!found) node.Fail(fmt::format("no object '{}' is in reach of '{}'", path, reader.object->Path()));
  return *found;
}

bool HasKey(const Component& component, std::string_view key) {
  const std::size_t slash = key.find('/');
  // "Light" matches whatever the label is, "Light/left" needs that label, and "Light/" needs an
  // empty one.
  return key.empty() || (component.TypeName() == key.substr(0, slash) &&
                         (slash == key.npos || component.Label() == key.substr(slash + 1)));
}

Entity* ReadReference(const Node& node, const Reader& reader, bool isAsset, bool (*fits)(Entity&),
                      std::string_view typeName) {
  const std::string_view text = node.Text();
  if (text.empty()) return nullptr;
  if (isAsset) {
    Asset* asset = Assets::FindAny(text);
    if (!asset) node.Fail(fmt::format("there is no asset '{}'", text));
    if (fits(*asset)) return asset;
    node.Fail(fmt::format("'{}' is no {}", text, typeName));
  }
  // "../Door:Light/left" splits into the path "../Door" and the key "Light/left".
  const std::size_t colon = text.find(':');
  const std::string_view key = colon == text.npos ? "" : text.substr(colon + 1);
  Object& object = ResolvePath(text.substr(0, colon), node, reader);
  // The object itself is tried first, without regard to the key; after it, the first component
  // that fits and has the key wins.
  if (fits(object)) return &object;
  for (const auto& component : object.Components()) {
    if (fits(*component) && HasKey(*component, key)) return component.get();
  }
  node.Fail(fmt::format("'{}' has no {}", object.Path(), key.empty() ? typeName : key));
}

}  // namespace engine
