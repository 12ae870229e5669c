#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/assets/values.h"
#include "framework/parse_api.h"

namespace Brimsel {

/// The framework's save document: typed values under string keys in one JSON object, with the time of the last change.
/// Numbers are kept beside a random offset, which costs a float some precision; one that is not finite is refused. No
/// read fails: what is missing or of another type gives the default.
class SaveData {
 public:
  SaveData() = default;
  /// A text that is no JSON object gives an empty document.
  explicit SaveData(std::string_view json);
  virtual ~SaveData() = default;
  SaveData(const SaveData&) = default;
  SaveData& operator=(const SaveData&) = default;

  std::string Serialize() const { return engine::Json::Write(rawData); }

  bool HasKey(std::string_view key) const;
  /// Answers whether the key existed.
  bool DeleteKey(std::string_view key);
  void DeleteAll();

  void SetInt(std::string_view key, int value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  void SetString(std::string_view key, std::string_view value);
  void SetDateTime(std::string_view key, engine::DateTime value) { SetLong(key, value.ticks); }
  template <class T>
  void SetList(std::string_view key, const std::vector<T>& value) {
    SetCollection(key, engine::WriteValue(value));
  }
  template <class T>
  void SetArray(std::string_view key, const std::vector<T>& value) {
    SetList(key, value);
  }
  template <class Key, class Value>
  void SetDictionary(std::string_view key, const std::map<Key, Value>& value) {
    engine::Node map(engine::Node::Kind::Map);
    for (const auto& [name, item] : value) map.Set(engine::WriteValue(name).Text(), engine::WriteValue(item));
    SetCollection(key, map);
  }

  int GetInt(std::string_view key, int defaultValue) const;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  double GetDouble(std::string_view key, double defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultValue) const {
    return {GetLong(key, defaultValue.ticks)};
  }
  template <class T>
  std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue) const {
    return GetSequence(key, "list", std::move(defaultValue));
  }
  template <class T>
  std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue) const {
    return GetSequence(key, "array", std::move(defaultValue));
  }
  template <class Key, class Value>
  std::map<Key, Value> GetDictionary(std::string_view key, std::map<Key, Value> defaultValue) const {
    ReadCollection(key, "dictionary", engine::Node::Kind::Map,
                   [&](const engine::Node& map) { defaultValue = ParseApi::ConvertDict<Key, Value>(map); });
    return defaultValue;
  }

  /// The start of 1970 for a document that was never changed.
  engine::DateTime LastUpdateTime() const;
  void SetLastUpdateTime(engine::DateTime time);
  void UpdateTimestamp();

 protected:
  /// Follows every setter and deletion.
  virtual void OnChanged() {}

 private:
  template <class T>
  void SetMasked(std::string_view key, T value);
  /// The stored value and its offset.
  template <class T>
  std::optional<std::array<T, 2>> GetMasked(std::string_view key, std::string_view typeName) const;

  void SetCollection(std::string_view key, const engine::Node& collection);
  void ReadCollection(std::string_view key, std::string_view typeName, engine::Node::Kind kind,
                      const std::function<void(const engine::Node&)>& read) const;
  template <class T>
  std::vector<T> GetSequence(std::string_view key, std::string_view typeName, std::vector<T> defaultValue) const {
    ReadCollection(key, typeName, engine::Node::Kind::List,
                   [&](const engine::Node& list) { defaultValue = ParseApi::ConvertList<T>(list); });
    return defaultValue;
  }

  engine::Node rawData{engine::Node::Kind::Map};
};

}  // namespace Brimsel
