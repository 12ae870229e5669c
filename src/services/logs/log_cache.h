#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/json.h"

namespace Brimsel {

/// The encrypted file in which a log service keeps its records for as long as the build stays the same: a JSON array of
/// texts, each of them the JSON of one record.
class LogCache {
 public:
  LogCache(std::string serviceName, std::string fileName, std::string versionKey)
      : serviceName(std::move(serviceName)), fileName(std::move(fileName)), versionKey(std::move(versionKey)) {}

  /// The application's version, with "d" after it in a debug build.
  static std::string BuildVersion();
  /// Whether another build wrote the file. Asking records this build as the writer.
  bool IsVersionMismatched() const;

  /// A damaged file is logged and set aside.
  template <class Record>
  std::vector<Record> Load() const {
    std::vector<Record> records;
    const bool isLoaded = Read([&](const std::vector<std::string>& texts) {
      records.clear();
      for (const std::string& text : texts) records.push_back(engine::As<Record>(engine::Json::Parse(text)));
    });
    return isLoaded ? records : std::vector<Record>{};
  }
  /// No records means no file.
  template <class Record>
  void Save(const std::vector<Record>& records) const {
    std::vector<std::string> texts;
    for (const Record& record : records) texts.push_back(engine::Json::Write(engine::WriteValue(record)));
    Write(texts);
  }

 private:
  bool Read(const std::function<void(const std::vector<std::string>&)>& take) const;
  void Write(const std::vector<std::string>& texts) const;

  std::string serviceName;
  std::string fileName;
  std::string versionKey;
};

}  // namespace Brimsel
