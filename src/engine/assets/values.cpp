/*
 * Turns the text of nodes into plain field values and, for the types that can be written, back
 * again, with one overload per type so that `ReadValue` and `WriteValue` choose by the field's
 * type. A reader parses to an optional, and `Expect` either unwraps it or fails at the node,
 * saying what was wanted. Vectors go through the scalar overloads number by number. The kinds of
 * node made here must agree with `WrittenKind`, or stored data would be refused when it is read
 * back.
 */
#include "engine/assets/values.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/math/numbers.h"

namespace engine {
namespace {

// Relies on `Fail` not returning, since the line after it dereferences `parsed`.
template <class T>
T Expect(const std::optional<T>& parsed, const Node& node, std::string_view what) {
  if (!parsed) node.Fail(fmt::format("expected {}, found '{}'", what, node.Text()));
  return *parsed;
}

template <class Vector>
void ReadVector(Vector& value, const Node& node) {
  if (node.IsScalar()) {
    value = Vector(Expect(ParseFloat(node.Text()), node, "a number or a list of numbers"));
    return;
  }
  // Checked before the loop, which indexes the list by component. An item that then fails to parse
  // leaves the components before it already overwritten.
  if (int(node.Items().size()) != value.length()) node.Fail(fmt::format("expected {} numbers", value.length()));
  for (int i = 0; i < value.length(); ++i) ReadScalar(value[i], node.Items()[i]);
}

template <class Vector>
Node WriteVector(const Vector& value) {
  Node list(Node::Kind::List);
  for (int i = 0; i < value.length(); ++i) list.Append(WriteScalar(value[i]));
  return list;
}

Node Plain(std::string text) { return Node(Node::Kind::Plain, std::move(text)); }

}  // namespace

void ReadScalar(bool& value, const Node& node) {
  const std::string& text = node.Text();
  // Only the two exact words are taken: `True` or `1` gives an empty optional and fails.
  value =
      Expect(text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt, node, "true or false");
}

void ReadScalar(int& value, const Node& node) { value = Expect(ParseInt(node.Text()), node, "a whole number"); }

void ReadScalar(std::int64_t& value, const Node& node) {
  value = Expect(ParseInt64(node.Text()), node, "a whole number");
}

void ReadScalar(float& value, const Node& node) { value = Expect(ParseFloat(node.Text()), node, "a number"); }

void ReadScalar(double& value, const Node& node) { value = Expect(ParseDouble(node.Text()), node, "a number"); }

void ReadScalar(std::string& value, const Node& node) { value = node.Text(); }

void ReadScalar(DateTime& value, const Node& node) { value = Expect(DateTime::Parse(node.Text()), node, "a date"); }

void ReadScalar(Color& value, const Node& node) { value = Expect(Color::Parse(node.Text()), node, "a colour"); }

void ReadScalar(Vec2& value, const Node& node) { ReadVector(value, node); }

void ReadScalar(Vec3& value, const Node& node) { ReadVector(value, node); }

void ReadScalar(Vec4& value, const Node& node) { ReadVector(value, node); }

// `names` is indexed by value, with an empty name where a value has none. With the names A, empty
// and C, the texts `C` and `2` both give 2, while `1` is refused.
int ReadEnum(std::span<const std::string_view> names, const Node& node) {
  const int named = int(std::ranges::find(names, node.Text()) - names.begin());
  // A number is taken as the value itself. An unknown word leaves `named` at the size of the list,
  // which the range check refuses.
  const int value = ParseInt(node.Text()).value_or(named);
  if (value >= 0 && value < int(names.size()) && !names[value].empty()) return value;
  std::string choices;
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
  }
  node.Fail(fmt::format("'{}' is none of {}", node.Text(), choices));
}

Node WriteScalar(bool value) { return Plain(value ? "true" : "false"); }

Node WriteScalar(int value) { return Plain(std::to_string(value)); }

Node WriteScalar(std::int64_t value) { return Plain(std::to_string(value)); }

Node WriteScalar(float value) { return Plain(ToText(value)); }

Node WriteScalar(double value) { return Plain(ToText(value)); }

// Quoted, because a plain `~` or an empty plain text is parsed as null.
Node WriteScalar(const std::string& value) { return Node(Node::Kind::Quoted, value); }

Node WriteScalar(DateTime value) { return WriteScalar(value.ToText()); }

Node WriteScalar(const Vec2& value) { return WriteVector(value); }

Node WriteScalar(const Vec3& value) { return WriteVector(value); }

void FailStoredShape(const Node& node) { node.Fail("is not of the shape that is stored"); }

// `WriteValue` ends here for a type that none of its branches takes, so such a field compiles and
// fails only when written.
void ThrowUnwritable() { throw std::logic_error("a field of this type cannot be stored"); }

}  // namespace engine
