/*
 * Turns typed reads and writes into entries of one JSON map in memory. A number takes two entries,
 * its sum with a random offset and the offset itself, and the getters undo the sum; lists and
 * dictionaries are stored as texts that hold JSON of their own. Setters store first and stamp the
 * time last, which runs `OnChanged`, so that hook sees the finished change.
 */
#include "framework/save/save_data.h"

#include <cmath>
#include <limits>

#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "framework/br_debug.h"
#include "framework/save/save_keys.h"

namespace Brimsel {
namespace {

using engine::Node;

constexpr std::string_view TAG = "SaveData";
constexpr int kOffsetLimit = 9999;

// The underscore keeps callers' keys apart from the timestamp's key, which starts with a letter.
std::string ValueKey(std::string_view key) { return fmt::format("_{}", key); }

std::string OffsetKey(std::string_view key) { return fmt::format("__{}", key); }

/// An offset that cannot carry the value past the end of its type.
template <class T>
T DrawOffset(T value) {
  const T offset = T(engine::Random::Looks().Range(1, kOffsetLimit));
  // An integer within 9999 of its maximum takes a negative offset: the int 2147483647 with a draw
  // of 500 is kept as 2147483147 and -500. For a floating-point type only the maximum itself is
  // turned, as so small a sum cannot overflow there.
  const T room = std::is_integral_v<T> ? kOffsetLimit : 0;
  return value >= std::numeric_limits<T>::max() - room ? -offset : offset;
}

/// An edited file can hold any pair: whole numbers wrap, and a fraction that overflows gives the default.
template <class T>
T Unmask(const std::optional<std::array<T, 2>>& masked, T defaultValue) {
  if (!masked) return defaultValue;
  const auto [stored, offset] = *masked;
  if constexpr (std::is_integral_v<T>) {
    // Unsigned arithmetic wraps where signed overflow would be undefined: 507 and 500 give 7,
    // while the int pair 2147483647 and -1 gives -2147483648.
    return T(std::uint64_t(stored) - std::uint64_t(offset));
  } else {
    return std::isfinite(stored - offset) ? stored - offset : defaultValue;
  }
}

}  // namespace

SaveData::SaveData(std::string_view json) {
  try {
    // Only a map replaces the empty one. Malformed text throws and is logged, while valid JSON of
    // another kind is passed over without a log.
    if (Node document = engine::Json::Parse(json); document.IsMap()) rawData = std::move(document);
  } catch (const engine::ContentError& failure) {
    BrDebug::LogErrorFormat(TAG, "Save data failed! error={0}", failure.what());
  }
}

bool SaveData::HasKey(std::string_view key) const { return rawData.Find(ValueKey(key)) != nullptr; }

bool SaveData::DeleteKey(std::string_view key) {
  const bool existed = HasKey(key);
  rawData.Erase(ValueKey(key));
  OnChanged();
  return existed;
}

void SaveData::DeleteAll() {
  // The timestamp lives in the same map and goes too, so `LastUpdateTime` falls back to 1970 until
  // the next setter.
  rawData.Children().clear();
  OnChanged();
}

template <class T>
void SaveData::SetMasked(std::string_view key, T value) {
  // A refused value leaves the old pair and the timestamp as they were.
  if (!std::isfinite(double(value))) return BrDebug::LogError(TAG, fmt::format("Not a finite number! key={}", key));
  const T offset = DrawOffset(value);
  // The sum is rounded to the type: the float 0.1 with offset 5000 is stored as about 5000.1001
  // and reads back as about 0.1001.
  rawData.Set(ValueKey(key), engine::WriteScalar(T(value + offset)));
  rawData.Set(OffsetKey(key), engine::WriteScalar(offset));
  UpdateTimestamp();
}

void SaveData::SetInt(std::string_view key, int value) { SetMasked(key, value); }

void SaveData::SetLong(std::string_view key, std::int64_t value) { SetMasked(key, value); }

void SaveData::SetFloat(std::string_view key, float value) { SetMasked(key, value); }

void SaveData::SetDouble(std::string_view key, double value) { SetMasked(key, value); }

void SaveData::SetString(std::string_view key, std::string_view value) {
  rawData.Set(ValueKey(key), engine::WriteScalar(std::string(value)));
  UpdateTimestamp();
}

void SaveData::SetCollection(std::string_view key, const Node& collection) {
  try {
    // The JSON is written before anything is stored, so a failure here leaves the former value in
    // place.
    SetString(key, engine::Json::Write(collection));
  } catch (const engine::ContentError&) {
    BrDebug::LogError(TAG, fmt::format("Not a finite number! key={}", key));
  }
}

template <class T>
std::optional<std::array<T, 2>> SaveData::GetMasked(std::string_view key, std::string_view typeName) const {
  const Node* stored = rawData.Find(ValueKey(key));
  const Node* offset = rawData.Find(OffsetKey(key));
  if (!stored || !offset) {
    BrDebug::LogWarningFormat(TAG, "Get {0} data failed! key={1}", typeName, key);
    return std::nullopt;
  }
  try {
    return std::array{ParseApi::ParseObject<T>(*stored), ParseApi::ParseObject<T>(*offset)};
  } catch (const ParseError& failure) {
    BrDebug::LogErrorFormat(TAG, "Parse {0} data failed! key={1},error={2}", typeName, key, failure.what());
    return std::nullopt;
  }
}

int SaveData::GetInt(std::string_view key, int defaultValue) const {
  return Unmask(GetMasked<int>(key, "int"), defaultValue);
}

std::int64_t SaveData::GetLong(std::string_view key, std::int64_t defaultValue) const {
  return Unmask(GetMasked<std::int64_t>(key, "long"), defaultValue);
}

float SaveData::GetFloat(std::string_view key, float defaultValue) const {
  return Unmask(GetMasked<float>(key, "float"), defaultValue);
}

double SaveData::GetDouble(std::string_view key, double defaultValue) const {
  return Unmask(GetMasked<double>(key, "double"), defaultValue);
}

bool SaveData::GetBool(std::string_view key, bool defaultValue) const {
  const auto masked = GetMasked<int>(key, "bool");
  // `SetBool` stores 0 or 1, so the sum exceeds the offset just for true: 501 against 500 is true,
  // 500 against 500 is false.
  return masked ? masked->front() > masked->back() : defaultValue;
}

std::string SaveData::GetString(std::string_view key, std::string_view defaultValue) const {
  try {
    if (const Node* stored = rawData.Find(ValueKey(key))) return ParseApi::ParseObject<std::string>(*stored);
    BrDebug::LogWarningFormat(TAG, "Get string data failed! key={0}", key);
  } catch (const ParseError& failure) {
    BrDebug::LogErrorFormat(TAG, "Parse string data failed! key={0},error={1}", key, failure.what());
  }
  return std::string(defaultValue);
}

void SaveData::ReadCollection(std::string_view key, std::string_view typeName, Node::Kind kind,
                              const std::function<void(const Node&)>& read) const {
  // Keeps a missing collection silent, where `GetString` would log a warning.
  if (!HasKey(key)) return;
  try {
    if (const Node collection = engine::Json::Parse(GetString(key, {})); collection.GetKind() == kind) {
      // Runs inside the try, so a conversion that throws a `std::runtime_error` is logged too. The
      // callers assign only a completed conversion and thus still hold their default.
      read(collection);
    } else if (kind == Node::Kind::Map) {
      // A list or array that meets another kind falls back to its default without a log.
      BrDebug::LogWarningFormat(TAG, "Get dictionary data failed! key={0}", key);
    }
  } catch (const std::runtime_error& failure) {
    BrDebug::LogErrorFormat(TAG, "Get {0} data failed! key={1},error={2}", typeName, key, failure.what());
  }
}

engine::DateTime SaveData::LastUpdateTime() const {
  const engine::DateTime never = engine::DateTime::UnixEpoch();
  try {
    return {ParseApi::ParseDict(rawData, SaveKeys::SAVE_DATA_LAST_UPDATE_TIME, never.ticks)};
  } catch (const ParseError& failure) {
    BrDebug::LogErrorFormat(TAG, "Parse last update time failed, error = {0}", failure.what());
    return never;
  }
}

void SaveData::SetLastUpdateTime(engine::DateTime time) {
  rawData.Set(SaveKeys::SAVE_DATA_LAST_UPDATE_TIME, engine::WriteScalar(time.ticks));
  OnChanged();
}

void SaveData::UpdateTimestamp() { SetLastUpdateTime(engine::Clock::Now()); }

}  // namespace Brimsel
