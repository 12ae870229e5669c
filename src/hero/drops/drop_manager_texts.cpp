#include <algorithm>
#include <ranges>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/render/world_text.h"
#include "engine/time/time.h"
#include "hero/drops/drop_manager_behaviour.h"
#include "hero/drops/dropped_text.h"
#include "world/enemies/enemy_events.h"

namespace Scripts {
namespace {

constexpr float kTilt = 45;
/// Sideways, in units a second; it shows only once the number has nothing left to follow.
constexpr float kMaxDrift = 0.15f;
/// The height that keeps two numbers apart, as the camera sees them.
constexpr float kLineHeight = 0.8f;

float DrawDrift() { return engine::Random::Looks().Range(-kMaxDrift, kMaxDrift); }

/// Pushes the older numbers over the same target up, so that hits in quick succession can all be read.
void MakeRoomFor(const engine::Object& newest, const std::vector<engine::Ref<engine::Object>>& numbers) {
  const engine::Object* target = newest.Require<DroppedText>().FollowTransform.Get();
  float height = newest.Position().y;
  for (const auto& number : numbers | std::views::reverse) {
    if (!number || number->Require<DroppedText>().FollowTransform.Get() != target) continue;
    const engine::Vec3 position = number->Position();
    height = std::max(position.y, height + kLineHeight);
    number->SetPosition({position.x, height, position.z});
  }
}

}  // namespace

void DropManagerBehaviour::DropText(const DropTextEvent& data) {
  const auto preset = std::ranges::find(textPresetList, data.TextType, &TextColorPreset::TextType);
  if (preset == textPresetList.end()) return;

  engine::Object& number = engine::Instantiate(*textObjectTemplate);
  auto& text = number.Require<engine::WorldText>();
  const bool isKnownStyle = !engine::EnumName(data.TextType).empty();
  text.SetText(isKnownStyle ? std::to_string(engine::TruncateToInt(data.TextValue)) : "");
  text.SetColor(preset->TextColor);
  number.SetEulerAngles({kTilt, 0, 0});
  number.Require<DroppedText>().FollowTransform = data.DropTextRoot;
  MakeRoomFor(number, droppedTextObjects);
  droppedTextObjects.emplace_back(number);
  StartRoutine(TextEffectRoutine(number));
}

engine::Routine DropManagerBehaviour::TextEffectRoutine(engine::Ref<engine::Object> dropTextObject) {
  auto& text = dropTextObject->Require<engine::WorldText>();
  const engine::Ref<engine::Object> followed = dropTextObject->Require<DroppedText>().FollowTransform;
  const engine::Vec3 velocity{DrawDrift(), textMoveSpeed.y, DrawDrift()};

  for (float time = 0; time < textAnimationDuration;) {
    const float progress = time / textAnimationDuration;
    engine::Vec3 position = dropTextObject->Position();
    if (followed) position = {followed->Position().x, position.y, followed->Position().z};
    dropTextObject->SetPosition(position + velocity * engine::Time::Delta());
    dropTextObject->SetLocalScale(engine::Vec3{textSizeAnimationCurve.Evaluate(progress)});
    text.SetColor(text.GetColor().WithAlpha(textAlphaAnimationCurve.Evaluate(progress)));

    time += engine::Time::Delta();
    co_await engine::NextFrame{};
    if (!dropTextObject) co_return;
  }
  std::erase(droppedTextObjects, dropTextObject);
  dropTextObject->Destroy();
}

}  // namespace Scripts
