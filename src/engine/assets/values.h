#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/assets/node.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/scene/ref.h"
#include "engine/time/date_time.h"

// The types that a field can have, and how each is written:
//
//   bool, int, std::int64_t, float, double, std::string, DateTime
//   a scoped enumeration   its name, or its number
//   Vec2, Vec3, Vec4       [x, y, z], or one number for all
//   Color                  RRGGBB or RRGGBBAA
//   std::vector<T>         a list                       std::array<T, N>   a list of exactly N
//   std::optional<T>       a T, or ~                    Named<T>           a map, kept in order
//   Ref<an asset>          its load path                Ref<Object>        a path of names (see references.h)
//   Ref<a component>       the path of its object, or path:Type/label to choose among several
//   a record               a map of what its `void Describe(Fields&)` lists
//   anything with `void Read(const Node&, const Reader&)`, such as Curve, LayerMask and Call
namespace engine {

class Asset;
class Fields;
class Object;

template <class T>
using Named = std::vector<std::pair<std::string, T>>;

/// The circumstances of a read.
struct Reader {
  /// The object whose component is being read: where paths to other objects start.
  Object* object = nullptr;
  /// Stored data is what `WriteValue` wrote, perhaps in another version of the game: its unknown fields are skipped,
  /// and a node of another shape than the one written is refused. Content may have unknown fields in no version, and
  /// keeps its shorter forms, such as one number for a vector.
  bool isStored = false;
};

void ReadScalar(bool& value, const Node& node);
void ReadScalar(int& value, const Node& node);
void ReadScalar(std::int64_t& value, const Node& node);
void ReadScalar(float& value, const Node& node);
void ReadScalar(double& value, const Node& node);
void ReadScalar(std::string& value, const Node& node);
void ReadScalar(DateTime& value, const Node& node);
void ReadScalar(Color& value, const Node& node);
void ReadScalar(Vec2& value, const Node& node);
void ReadScalar(Vec3& value, const Node& node);
void ReadScalar(Vec4& value, const Node& node);
int ReadEnum(std::span<const std::string_view> names, const Node& node);
/// The asset, object or component that `node` names, which `fits` must accept.
Entity* ReadReference(const Node& node, const Reader& reader, bool isAsset, bool (*fits)(Entity&),
                      std::string_view typeName);

Node WriteScalar(bool value);
Node WriteScalar(int value);
Node WriteScalar(std::int64_t value);
Node WriteScalar(float value);
Node WriteScalar(double value);
Node WriteScalar(const std::string& value);
Node WriteScalar(DateTime value);
Node WriteScalar(const Vec2& value);
Node WriteScalar(const Vec3& value);
[[noreturn]] void ThrowUnwritable();

template <class T>
concept Scalar = requires(T& value, const Node& node) {
  ReadScalar(value, node);
};
template <class T>
concept ReadsItself = requires(T& value, const Node& node, const Reader& reader) {
  value.Read(node, reader);
};
template <class T>
concept Record = requires(T& value, Fields& fields) {
  value.Describe(fields);
};
template <class T>
concept Optional = requires(T& value) {
  value.has_value();
};
template <class T>
concept Sequence = !Scalar<T> && requires(T & value) {
  value.begin();
};
template <class T>
concept NamedSequence = Sequence<T> && requires(T& value) {
  value.front().first;
};

// In fields.h, which is the header to include.
template <class T>
void ReadRecord(T& record, const Node& node, const Reader& reader);
template <class T>
Node WriteRecord(const T& record);
template <class T>
void CloneRecord(T& record, const T& original);

/// The kind of node that `WriteValue` makes of a `T`, for a type that can be written and is not optional.
template <class T>
constexpr Node::Kind WrittenKind() {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>) {
    return Node::Kind::Quoted;
  } else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
    return Node::Kind::Plain;
  } else if constexpr (Record<T> || NamedSequence<T>) {
    return Node::Kind::Map;
  } else {
    return Node::Kind::List;
  }
}

[[noreturn]] void FailStoredShape(const Node& node);

template <class T>
void ReadValue(T& value, const Node& node, const Reader& reader = {}) {
  if constexpr (!Optional<T>) {
    if (reader.isStored && node.GetKind() != WrittenKind<T>()) FailStoredShape(node);
  }
  if constexpr (Scalar<T>) {
    ReadScalar(value, node);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadEnum(kEnumNames<T>, node));
  } else if constexpr (std::is_base_of_v<AnyRef, T>) {
    using Target = typename T::Type;
    const auto fits = [](Entity& entity) { return dynamic_cast<Target*>(&entity) != nullptr; };
    value =
        static_cast<Target*>(ReadReference(node, reader, std::is_base_of_v<Asset, Target>, fits, TypeName<Target>()));
  } else if constexpr (ReadsItself<T>) {
    value.Read(node, reader);
  } else if constexpr (Record<T>) {
    ReadRecord(value, node, reader);
  } else if constexpr (Optional<T>) {
    value.reset();
    if (!node.IsNull()) ReadValue(value.emplace(), node, reader);
  } else if constexpr (NamedSequence<T>) {
    value.clear();
    for (const Node& entry : node.Entries()) {
      value.emplace_back().first = entry.Key();
      ReadValue(value.back().second, entry, reader);
    }
  } else {
    static_assert(Sequence<T>, "this type cannot be a field");
    const std::vector<Node>& items = node.Items();
    if constexpr (requires { value.resize(0); }) value = T(items.size());
    if (items.size() != value.size()) node.Fail("expected a list of " + std::to_string(value.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
      typename T::value_type item{};
      ReadValue(item, items[i], reader);
      value[i] = std::move(item);
    }
  }
}

/// The node read as a `T`.
template <class T>
T As(const Node& node, const Reader& reader = {}) {
  T value{};
  ReadValue(value, node, reader);
  return value;
}

/// What `ReadValue` reads back. Enumerations are written as numbers; references and colours cannot be written.
template <class T>
Node WriteValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return WriteScalar(static_cast<int>(value));
  } else if constexpr (Scalar<T> && !std::is_same_v<T, Color> && !std::is_same_v<T, Vec4>) {
    return WriteScalar(value);
  } else if constexpr (Record<T>) {
    return WriteRecord(value);
  } else if constexpr (Optional<T>) {
    return value ? WriteValue(*value) : Node();
  } else if constexpr (NamedSequence<T>) {
    Node map(Node::Kind::Map);
    for (const auto& [name, item] : value) map.Set(name, WriteValue(item));
    return map;
  } else if constexpr (Sequence<T>) {
    Node list(Node::Kind::List);
    for (const typename T::value_type& item : value) list.Append(WriteValue(item));
    return list;
  } else {
    ThrowUnwritable();
  }
}

/// Copies a field of a tree that is being cloned: references into the tree come to point into the copy.
template <class T>
void CloneValue(T& value, const T& original) {
  value = original;
  if constexpr (requires { value.FollowClone(); }) {
    value.FollowClone();
  } else if constexpr (Record<T>) {
    CloneRecord(value, original);
  } else if constexpr (Optional<T>) {
    if (value) CloneValue(*value, *original);
  } else if constexpr (NamedSequence<T>) {
    for (std::size_t i = 0; i < value.size(); ++i) CloneValue(value[i].second, original[i].second);
  } else if constexpr (Sequence<T>) {
    if constexpr (!Scalar<typename T::value_type>) {
      for (std::size_t i = 0; i < value.size(); ++i) CloneValue(value[i], original[i]);
    }
  }
}

}  // namespace engine
