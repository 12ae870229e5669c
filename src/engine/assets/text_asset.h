#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace engine {

/// A .txt, .csv or .json file, as it stands.
class TextAsset : public Asset {
 public:
  const std::string& Text() const { return text; }

  void ReadFile(std::string contents, std::string_view) override { text = std::move(contents); }

 private:
  std::string text;
};

}  // namespace engine
