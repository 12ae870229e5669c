#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct Score;

/// A sound effect or a tune, described for the synthesiser (see docs/sound.md) and rendered when it is first played.
class Sound : public Asset {
 public:
  static constexpr int kSampleRate = 44100;

  /// Its samples, in mono.
  std::vector<std::int16_t> Render() const;

  void Read(const Node& node) override;

 private:
  std::shared_ptr<const Score> score;
};

}  // namespace engine
