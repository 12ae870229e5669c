/*
 * Holds documents as trees of values, with checked access, changes to map entries and the laying
 * of one document over another. Lists and maps share one vector of children, and an entry carries
 * its own key, so order is kept and a lookup is a linear search. Errors go through `Fail`, which
 * adds the place and the key.
 */
#include "engine/assets/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace engine {

const std::string& Node::Text() const {
  if (!IsScalar() && !IsNull()) Fail("expected a single value");
  return text;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return children;
}

const std::vector<Node>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected named fields");
  return children;
}

const Node* Node::Find(std::string_view entryKey) const {
  const auto found = std::ranges::find(Entries(), entryKey, &Node::key);
  return found == children.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view entryKey) { return const_cast<Node*>(std::as_const(*this).Find(entryKey)); }

const Node& Node::Require(std::string_view entryKey) const {
  const Node* entry = Find(entryKey);
  if (!entry) Fail(fmt::format("the field '{}' is missing", entryKey));
  return *entry;
}

Node& Node::Set(std::string_view entryKey, Node value) {
  Node* entry = Find(entryKey);
  if (!entry) return AddEntry(entryKey, std::move(value));
  // The assignment below replaces the whole entry, key included, so the new value needs the key
  // first.
  value.key = entryKey;
  return *entry = std::move(value);
}

Node& Node::AddEntry(std::string_view entryKey, Node value) {
  // Called only for its check: it throws unless this is a map or a null.
  Entries();
  value.key = entryKey;
  kind = Kind::Map;
  return children.emplace_back(std::move(value));
}

void Node::Erase(std::string_view entryKey) {
  if (const Node* entry = Find(entryKey)) children.erase(children.begin() + (entry - children.data()));
}

// The kind is neither checked nor changed, so the caller must have made this a list.
Node& Node::Append(Node item) {
  item.key = key;
  return children.emplace_back(std::move(item));
}

// Laying {a: remove, c: 3} over {a: 1, b: 2} gives {b: 2, c: 3}. A null laid over a map changes
// nothing.
void Node::Merge(const Node& changes) {
  if (IsMap() && changes.IsNull()) return;
  if (!IsMap() || !changes.IsMap()) return Become(changes);
  // The merged map takes the place of the changes, so a later complaint about a missing field
  // points there.
  SetPlace(changes.file, changes.line);
  for (const Node& change : changes.children) {
    Node* entry = Find(change.key);
    if (change.IsRemoval()) {
      if (!entry) change.Fail("there is nothing to remove");
      Erase(change.key);
    } else if (entry) {
      entry->Merge(change);
    } else {
      children.push_back(change);
    }
  }
}

void Node::Become(Node other) {
  // The key is saved into `other` first, because the assignment overwrites every member.
  other.key = std::move(key);
  *this = std::move(other);
}

void Node::SetPlace(std::string_view placeFile, int placeLine) {
  file = placeFile;
  line = placeLine;
}

void Node::Fail(std::string_view problem) const {
  // A node without a file, such as one parsed from JSON, is reported by key and problem alone.
  const std::string place = file.empty() ? "" : fmt::format("{}:{}: ", file, line);
  throw ContentError(fmt::format("{}{}{}{}", place, key, key.empty() ? "" : ": ", problem));
}

}  // namespace engine
