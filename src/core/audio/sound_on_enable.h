#pragma once

#include "core/audio/audio_manager.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace Palvanteer {

/// Gives an effect a voice: plays a sound each time its object appears.
class SoundOnEnable : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("clip", clip);
    fields("volume", volume);
  }

 private:
  void OnEnable() override { AudioManager::PlaySfx(clip, volume); }

  engine::Ref<engine::Sound> clip;
  float volume = 0.5f;
};

}  // namespace Palvanteer
