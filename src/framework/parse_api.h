#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/node.h"

namespace Brimsel {

/// A value that does not convert to the type asked for.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Converts table cells and JSON values to bool, std::uint8_t, int, std::int64_t, float, double or std::string. What
/// does not convert throws; only a missing map, key or value gives a default. The decimal separator is the point, and a
/// comma in a fractional number separates groups.
class ParseApi {
 public:
  template <class T>
  static T ParseObject(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
  }
  template <class T>
  static T ParseObject(const engine::Node& obj) {
    if constexpr (std::is_same_v<T, engine::Node>) {
      TextOf(obj);
      return obj;
    } else {
      return ParseObject<T>(TextOf(obj));
    }
  }

  template <class T>
  static T ParseDict(const engine::Node& data, std::string_view key, T defaultValue) {
    const engine::Node* value = data.Find(key);
    return value && !value->IsNull() ? ParseObject<T>(*value) : defaultValue;
  }
  template <class T>
  static T ParseDict(const std::map<std::string, std::string, std::less<>>& data, std::string_view key,
                     T defaultValue) {
    const auto found = data.find(key);
    return found != data.end() ? ParseObject<T>(found->second) : defaultValue;
  }
  template <class Key, class Value>
  static std::map<Key, Value> ParseDict(const engine::Node& data, std::string_view key) {
    const engine::Node* value = data.Find(key);
    return value ? ConvertDict<Key, Value>(*value) : std::map<Key, Value>{};
  }
  template <class T>
  static std::vector<T> ParseList(const engine::Node& data, std::string_view key) {
    const engine::Node* value = data.Find(key);
    return value ? ConvertList<T>(*value) : std::vector<T>{};
  }

  template <class T>
  static std::vector<T> ConvertList(const engine::Node& data) {
    if (!data.IsList()) throw ParseError("expected a list");
    std::vector<T> list;
    for (const engine::Node& item : data.Items()) list.push_back(ParseObject<T>(item));
    return list;
  }
  /// Of two keys that convert alike, the later wins.
  template <class Key, class Value>
  static std::map<Key, Value> ConvertDict(const engine::Node& dict) {
    std::map<Key, Value> map;
    for (const engine::Node& entry : dict.Entries()) map[ParseObject<Key>(entry.Key())] = ParseObject<Value>(entry);
    return map;
  }

 private:
  static std::string TextOf(const engine::Node& obj);

  static void Parse(std::string_view text, bool& value);
  static void Parse(std::string_view text, std::uint8_t& value);
  static void Parse(std::string_view text, int& value);
  static void Parse(std::string_view text, std::int64_t& value);
  static void Parse(std::string_view text, float& value);
  static void Parse(std::string_view text, double& value);
  static void Parse(std::string_view text, std::string& value) { value = text; }
};

}  // namespace Brimsel
