#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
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
/// The height that keeps two numbers apart, as the camera sees them, also while one swells on a hit.
constexpr float kLineHeight = 0.95f;
/// Hits of one kind on one target within this many seconds show as one number, their sum: so the bullets of a volley
/// and a fast weapon's stream read as a few rising numbers and not as a column.
constexpr float kJoinSeconds = 0.3f;
/// The most numbers over one target; the oldest gives way.
constexpr std::size_t kMostOverOne = 4;

float DrawDrift() { return engine::Random::Looks().Range(-kMaxDrift, kMaxDrift); }

std::string Shown(float value, TextType type) {
  return engine::EnumName(type).empty() ? "" : std::to_string(engine::TruncateToInt(value));
}

/// The live numbers over that target, the newest first.
std::vector<DroppedText*> NumbersOver(const engine::Object* target,
                                      const std::vector<engine::Ref<engine::Object>>& numbers) {
  std::vector<DroppedText*> over;
  for (const auto& number : numbers | std::views::reverse) {
    if (number && number->Require<DroppedText>().FollowTransform.Get() == target) {
      over.push_back(&number->Require<DroppedText>());
    }
  }
  return over;
}

/// Pushes the older numbers over the same target up, so that hits in quick succession can all be read.
void MakeRoomFor(const engine::Object& newest, const std::vector<DroppedText*>& older) {
  float height = newest.Position().y;
  for (const DroppedText* number : older) {
    const engine::Vec3 position = number->Owner().Position();
    height = std::max(position.y, height + kLineHeight);
    number->Owner().SetPosition({position.x, height, position.z});
  }
}

}  // namespace

void DropManagerBehaviour::DropText(const DropTextEvent& data) {
  const auto preset = std::ranges::find(textPresetList, data.TextType, &TextColorPreset::TextType);
  if (preset == textPresetList.end()) return;

  std::vector<DroppedText*> older = NumbersOver(data.DropTextRoot.Get(), droppedTextObjects);
  if (data.DropTextRoot) {
    const auto joined = std::ranges::find_if(older, [&data](const DroppedText* number) {
      return number->TextType == data.TextType && number->Age < kJoinSeconds;
    });
    if (joined != older.end()) {
      DroppedText& number = **joined;
      number.Value += data.TextValue;
      number.Played = 0;
      number.Owner().Require<engine::WorldText>().SetText(Shown(number.Value, number.TextType));
      return;
    }
  }

  engine::Object& number = engine::Instantiate(*textObjectTemplate);
  auto& text = number.Require<engine::WorldText>();
  text.SetText(Shown(data.TextValue, data.TextType));
  text.SetColor(preset->TextColor);
  number.SetEulerAngles({kTilt, 0, 0});
  auto& dropped = number.Require<DroppedText>();
  dropped.FollowTransform = data.DropTextRoot;
  dropped.TextType = data.TextType;
  dropped.Value = data.TextValue;
  for (std::size_t gone = kMostOverOne - 1; data.DropTextRoot && gone < older.size(); ++gone) {
    std::erase(droppedTextObjects, engine::Ref<engine::Object>(older[gone]->Owner()));
    older[gone]->Owner().Destroy();
  }
  older.resize(std::min(older.size(), kMostOverOne - 1));
  MakeRoomFor(number, older);
  droppedTextObjects.emplace_back(number);
  StartRoutine(TextEffectRoutine(number));
}

engine::Vec3 DropManagerBehaviour::BelowCeiling(const engine::Object& number, engine::Vec3 position) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || textCeiling <= 0) return position;
  const engine::View view = camera->GetView();
  const float risePerUnit = view.DirectionToCanvas({0, 1, 0}).y;
  if (risePerUnit <= 0) return position;
  const engine::Object* target = number.Require<DroppedText>().FollowTransform.Get();
  int above = 0;
  for (const auto& other : droppedTextObjects) {
    if (other.Get() == &number) break;
    if (other && other->Require<DroppedText>().FollowTransform.Get() == target) ++above;
  }
  const float limit = view.canvasSize.y * (1 - textCeiling) - float(above) * kLineHeight * risePerUnit;
  const float over = view.ToCanvas(position).y - limit;
  return over > 0 ? position - engine::Vec3{0, over / risePerUnit, 0} : position;
}

engine::Routine DropManagerBehaviour::TextEffectRoutine(engine::Ref<engine::Object> dropTextObject) {
  auto& text = dropTextObject->Require<engine::WorldText>();
  auto& number = dropTextObject->Require<DroppedText>();
  const engine::Ref<engine::Object> followed = number.FollowTransform;
  const engine::Vec3 velocity{DrawDrift(), textMoveSpeed.y, DrawDrift()};

  while (number.Played < textAnimationDuration) {
    const float progress = number.Played / textAnimationDuration;
    engine::Vec3 position = dropTextObject->Position();
    if (followed) position = {followed->Position().x, position.y, followed->Position().z};
    dropTextObject->SetPosition(BelowCeiling(*dropTextObject, position + velocity * engine::Time::Delta()));
    dropTextObject->SetLocalScale(engine::Vec3{textSizeAnimationCurve.Evaluate(progress)});
    text.SetColor(text.GetColor().WithAlpha(textAlphaAnimationCurve.Evaluate(progress)));

    number.Played += engine::Time::Delta();
    number.Age += engine::Time::Delta();
    co_await engine::NextFrame{};
    if (!dropTextObject) co_return;
  }
  std::erase(droppedTextObjects, dropTextObject);
  dropTextObject->Destroy();
}

}  // namespace Scripts
