/*
 * Starts the managers, those named in the settings first, and creates the objects that carry their
 * components. The shared holder must exist before any manager starts, because a manager may
 * request its component from within its own `Initialize`.
 */
#include "core/start_up/template_manager.h"

#include <algorithm>
#include <cctype>

#include "core/start_up/template_settings.h"
#include "engine/assets/assets.h"
#include "engine/scene/state.h"

namespace Palvanteer {
namespace {

struct StartUpState {
  engine::Ref<engine::Object> behavioursHolder;
};
StartUpState& Self() { return engine::State<StartUpState>(); }

/// "AudioManager" becomes "Audio Manager".
std::string SpaceWords(std::string_view typeName) {
  std::string words;
  for (const char letter : typeName) {
    // Each capital after the first letter gets a space, so "UIManager" becomes "U I Manager".
    if (std::isupper(letter) && !words.empty()) words += ' ';
    words += letter;
  }
  return words;
}

// "Game.AudioManager" gives "AudioManager". With no separator the search yields `npos`, and adding
// 1 wraps to 0, which keeps the whole name.
std::string_view WithoutNamespace(std::string_view name) { return name.substr(name.find_last_of(":.") + 1); }

}  // namespace

void TemplateManager::Initialize(std::span<const SystemManager> managers) {
  const auto& settings = engine::Assets::Load<TemplateSettings>("Template Settings");
  Self().behavioursHolder = engine::Object::Create(std::string(TemplateSettings::kManagersBehavioursParentName));
  Self().behavioursHolder->KeepAcrossScenes();

  std::vector<SystemManager> waiting(managers.begin(), managers.end());
  for (const std::string& name : settings.systemManagersTypeNames) {
    const auto named = std::ranges::find(waiting, WithoutNamespace(name), &SystemManager::name);
    // Skips a name that matches no manager, or one already started.
    if (named == waiting.end()) continue;
    named->initialize();
    // Erased only after the call, because erasing invalidates `named`; it also keeps the last loop
    // from starting this manager again.
    waiting.erase(named);
  }
  for (const SystemManager& manager : waiting) manager.initialize();
}

engine::Object& TemplateManager::CreateBehaviourObject(std::string_view typeName) {
  return engine::Object::Create(SpaceWords(typeName), Self().behavioursHolder.Get());
}

}  // namespace Palvanteer
