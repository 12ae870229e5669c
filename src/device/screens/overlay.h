#pragma once

#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"

namespace device {

/// Shows the template "UI/Device/<name>" above the game. Like a phone's own screens it outlasts a scene reload.
inline engine::Object& ShowOverlay(std::string_view name) {
  engine::Object& overlay =
      engine::Instantiate(engine::Assets::Load<engine::Template>("UI/Device/" + std::string(name)));
  overlay.KeepAcrossScenes();
  return overlay;
}

/// Takes it off the screen at once, so that it cannot be answered twice.
inline void CloseOverlay(engine::Object& overlay) {
  overlay.SetActive(false);
  overlay.Destroy();
}

}  // namespace device
