#pragma once

#include <string_view>

#include "engine/assets/values.h"

namespace engine {

class Component;

/// The object that a template means by `path`, seen from `reader.object`; `node` is blamed when there is none.
///
/// "." is that object and ".." its parent. A name is looked for among its descendants, the nearest first, and failing
/// that among its parent's, and so on outwards. "A/B" is the nearest B below A.
Object& ResolvePath(std::string_view path, const Node& node, const Reader& reader);

/// Whether "Type" or "Type/label" means this component. An empty key means any.
bool HasKey(const Component& component, std::string_view key);

}  // namespace engine
