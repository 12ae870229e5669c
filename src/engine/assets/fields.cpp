/*
 * Applies one operation to a list of described fields, each a pointer to a value with the
 * functions for its type. `Describe` fills the list through `Add`; reading, writing and cloning
 * then walk it without knowing the types.
 */
#include "engine/assets/fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

void Fields::Add(const Field& field) {
  // A description made to look up an action has no use for the fields.
  if (wantedAction.empty()) fields.push_back(field);
}

// Fields without an entry keep their value. Unknown entries are errors in authored content but are
// passed over in stored data; required fields are checked for both.
void Fields::Read(const Node& node, const Reader& reader) const {
  bool isAnyKnown = false;
  for (const Node& entry : node.Entries()) {
    const auto field = std::ranges::find(fields, entry.Key(), &Field::name);
    if (field != fields.end()) {
      field->type->read(field->value, entry, reader);
      isAnyKnown = true;
    } else if (!reader.isStored) {
      std::string known;
      for (const Field& other : fields) known += fmt::format("{}{}", known.empty() ? "" : ", ", other.name);
      entry.Fail(fmt::format("unknown field (there are: {})", known));
    }
  }
  // Another version may have stored fewer fields, or more, but never none of them.
  if (reader.isStored && !isAnyKnown && !fields.empty()) node.Fail("holds none of the fields that are stored");
  for (const Field& field : fields) {
    if (field.isRequired && node.Require(field.name).IsNull()) node.Require(field.name).Fail("needs a value");
  }
}

Node Fields::Write() const {
  Node map(Node::Kind::Map);
  for (const Field& field : fields) map.Set(field.name, field.type->write(field.value));
  return map;
}

void Fields::CloneFrom(const Fields& original) const {
  // Pairs fields by position, so both descriptions must list the same fields in the same order.
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].type->clone(fields[i].value, original.fields[i].value);
}

}  // namespace engine
