#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/values.h"

namespace engine {

/// How to read, write and clone a field whose type is forgotten.
struct FieldType {
  void (*read)(void* value, const Node& node, const Reader& reader);
  Node (*write)(const void* value);
  void (*clone)(void* value, const void* original);
};

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Node& node, const Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
    [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
    [](void* value, const void* original) { CloneValue(*static_cast<T*>(value), *static_cast<const T*>(original)); },
};

/// What a component, an asset or a record says about itself in `Describe`. That one list serves loading, validation,
/// cloning and storing; values.h has the types that a field can have.
///
///     void Door::Describe(engine::Fields& fields) {
///       fields("openTime", openTime);
///       fields.Required("leaf", leaf);
///       fields.Action("Open", this, &Door::Open);
///     }
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
    bool isRequired;
  };

  Fields() = default;
  /// Collects only the action of that name.
  explicit Fields(std::string_view wantedAction) : wantedAction(wantedAction) {}

  /// A field that keeps the value it has in the code unless content gives another.
  template <class T>
  void operator()(std::string_view name, T& value) {
    Add({name, &value, &kFieldType<T>, false});
  }
  /// A field that content must give.
  template <class T>
  void Required(std::string_view name, T& value) {
    Add({name, &value, &kFieldType<T>, true});
  }

  /// An operation that buttons, clip events and messages call by name. It takes nothing, or one value that can be
  /// written as text.
  template <class Owner, class Class, class Result, class... Argument>
  void Action(std::string_view name, Owner* owner, Result (Class::*operation)(Argument...)) {
    if (name != wantedAction) return;
    action = [owner, operation]([[maybe_unused]] std::string_view text) {
      (owner->*operation)(FromText<std::remove_cvref_t<Argument>>(text)...);
    };
  }

  std::span<const Field> List() const { return fields; }
  void Clear() { fields.clear(); }
  std::function<void(std::string_view)> TakeAction() { return std::move(action); }

  /// Sets the fields from the entries of a map.
  void Read(const Node& node, const Reader& reader) const;
  Node Write() const;
  /// Copies from the description of another value of the same class.
  void CloneFrom(const Fields& original) const;

 private:
  void Add(const Field& field);

  template <class T>
  static T FromText(std::string_view text) {
    if constexpr (std::is_constructible_v<T, std::string_view>) {
      return T(text);
    } else {
      return As<T>(Node(Node::Kind::Plain, std::string(text)));
    }
  }

  std::vector<Field> fields;
  std::string_view wantedAction;
  std::function<void(std::string_view)> action;
};

template <class T>
Fields FieldsOf(const T& record) {
  Fields fields;
  const_cast<T&>(record).Describe(fields);
  return fields;
}

template <class T>
void ReadRecord(T& record, const Node& node, const Reader& reader) {
  FieldsOf(record).Read(node, reader);
}

template <class T>
Node WriteRecord(const T& record) {
  return FieldsOf(record).Write();
}

template <class T>
void CloneRecord(T& record, const T& original) {
  FieldsOf(record).CloneFrom(FieldsOf(original));
}

}  // namespace engine
