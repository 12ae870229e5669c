#include "engine/scene/layers.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/node.h"
#include "engine/scene/state.h"

namespace engine {

Layers& Layers::Current() {
  Layers*& current = State<Layers*>();
  if (!current) current = Assets::Find<Layers>("Layers");
  if (!current) current = &State<Layers>();
  return *current;
}

int Layers::Index(std::string_view name) {
  const int index = Current().Find(name);
  if (index < 0) throw ContentError(fmt::format("there is no layer '{}'", name));
  return index;
}

int Layers::Index(const Node& name) {
  const int index = Current().Find(name.Text());
  if (index < 0) name.Fail(fmt::format("there is no layer '{}'", name.Text()));
  return index;
}

void Layers::Read(const Node& node) {
  const auto& layers = node.Require("touches").Entries();
  if (layers.size() > kMost) node.Fail("too many layers");
  names.clear();
  for (const Node& layer : layers) names.push_back(layer.Key());
  contacts.assign(names.size(), 0);
  for (const Node& layer : layers) {
    for (const Node& other : layer.Items()) {
      const int a = Find(layer.Key());
      const int b = Find(other.Text());
      if (b < 0) other.Fail(fmt::format("there is no layer '{}'", other.Text()));
      contacts[a] |= 1u << b;
      contacts[b] |= 1u << a;
    }
  }
}

int Layers::Find(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : int(found - names.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
  return mask;
}

void LayerMask::Read(const Node& node, const Reader&) {
  bits = 0;
  for (const Node& name : node.Items()) bits |= 1u << Layers::Index(name);
}

}  // namespace engine
