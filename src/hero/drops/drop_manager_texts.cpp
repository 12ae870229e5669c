#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "hero/drops/drop_manager_behaviour.h"
#include "hero/drops/dropped_text.h"
#include "world/enemies/enemy_events.h"
#include "world/rooms/shell/location_object.h"

namespace Scripts {
namespace {

constexpr float kTilt = 45;
/// Sideways, in units a second; it shows only once the number has nothing left to follow.
constexpr float kMaxDrift = 0.15f;
/// The clear space around a number, as a share of its drawn height: so that bigger numbers stand further apart.
constexpr float kMargin = 0.12f;
/// How far sideways a number may start, in its own drawn widths.
constexpr float kMostSideways = 1;
/// The plaque around the room's number, in heights of the number on each side.
constexpr float kPlaqueMargin = 0.6f;
/// Enough to find the highest point of a size curve between its keys.
constexpr int kCurveSamples = 64;

float DrawDrift() { return engine::Random::Looks().Range(-kMaxDrift, kMaxDrift); }

std::string Shown(float value, TextType type) {
  return engine::EnumName(type).empty() ? "" : std::to_string(engine::TruncateToInt(value));
}

engine::View CurrentView() {
  const engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->GetView() : engine::View{};
}

/// What a number covers on the canvas, its clear space included.
struct Box {
  engine::Vec2 center;
  engine::Vec2 half;

  bool Overlaps(const Box& other) const {
    const engine::Vec2 apart = glm::abs(center - other.center);
    return apart.x < half.x + other.half.x && apart.y < half.y + other.half.y;
  }
};

Box BoxOf(const engine::WorldText& text, engine::Vec3 position, float scale, const engine::View& view) {
  const engine::Vec2 drawn = text.Extent() * scale * view.zoom;
  return {engine::Vec2(view.ToCanvas(position)), drawn * 0.5f + drawn.y * kMargin};
}

/// The live numbers over that target.
std::vector<DroppedText*> NumbersOver(const engine::Object* target,
                                      const std::vector<engine::Ref<engine::Object>>& numbers) {
  std::vector<DroppedText*> over;
  for (const auto& number : numbers) {
    if (number && number->Require<DroppedText>().FollowTransform.Get() == target) {
      over.push_back(&number->Require<DroppedText>());
    }
  }
  return over;
}

/// Where a number stands on its path this moment, with what it follows where it is now.
engine::Vec3 PathNow(const DroppedText& number) {
  const engine::Object* followed = number.FollowTransform.Get();
  if (!followed) return number.Path;
  return {followed->Position().x + number.Sideways, number.Path.y, followed->Position().z};
}

}  // namespace

void DropManagerBehaviour::DropText(const DropTextEvent& data) {
  const auto preset = std::ranges::find(textPresetList, data.TextType, &TextColorPreset::TextType);
  if (preset == textPresetList.end()) return;

  if (!roomNumber) {
    if (const auto* shell = engine::Scene::FindComponent<LocationObject>()) roomNumber = shell->CurrentLevelText();
  }
  const std::vector<DroppedText*> standing = NumbersOver(data.DropTextRoot.Get(), droppedTextObjects);
  engine::Object& number = engine::Instantiate(*textObjectTemplate);
  auto& text = number.Require<engine::WorldText>();
  text.SetText(Shown(data.TextValue, data.TextType));
  text.SetColor(preset->TextColor);
  number.SetEulerAngles({kTilt, 0, 0});
  auto& dropped = number.Require<DroppedText>();
  dropped.FollowTransform = data.DropTextRoot;
  dropped.Path = number.Position();
  const engine::Vec2 apart = PlaceApart(dropped, standing);
  dropped.Sideways = apart.x;
  dropped.Path += engine::Vec3{apart.x, apart.y, 0};
  dropped.Group = standing.empty() ? ++textGroupCount : standing.front()->Group;
  for (const DroppedText* other : standing) dropped.Lowered = std::max(dropped.Lowered, other->Lowered);
  droppedTextObjects.emplace_back(number);
  StartRoutine(TextEffectRoutine(number));
}

float DropManagerBehaviour::GreatestScale(float time) const {
  const float from = textAnimationDuration > 0 ? std::clamp(time / textAnimationDuration, 0.f, 1.f) : 1;
  float greatest = textSizeAnimationCurve.Evaluate(from);
  for (int sample = 1; sample <= kCurveSamples; ++sample) {
    greatest = std::max(greatest, textSizeAnimationCurve.Evaluate(from + (1 - from) * float(sample) / kCurveSamples));
  }
  return greatest;
}

engine::Vec2 DropManagerBehaviour::PlaceApart(const DroppedText& number,
                                              const std::vector<DroppedText*>& standing) const {
  if (standing.empty()) return {};
  // Numbers over one target rise together, so places that are apart now stay apart, at the greatest size either
  // will reach.
  const engine::View view = CurrentView();
  const engine::Object* followed = number.FollowTransform.Get();
  const engine::Vec3 start =
      followed ? engine::Vec3{followed->Position().x, number.Path.y, followed->Position().z} : number.Path;
  const Box fresh = BoxOf(number.Owner().Require<engine::WorldText>(), start, GreatestScale(0), view);
  std::vector<Box> taken;
  std::vector<float> sideways{0};
  std::vector<float> up{0};
  for (const DroppedText* other : standing) {
    const Box& box = taken.emplace_back(
        BoxOf(other->Owner().Require<engine::WorldText>(), PathNow(*other), GreatestScale(other->Time), view));
    const engine::Vec2 reach = box.half + fresh.half;
    const engine::Vec2 offset = box.center - fresh.center;
    sideways.insert(sideways.end(), {offset.x - reach.x, offset.x + reach.x});
    up.insert(up.end(), {offset.y - reach.y, offset.y + reach.y});
  }

  const bool onCanvas = engine::Camera::Main() != nullptr;
  engine::Vec2 best{0, std::numeric_limits<float>::max()};
  for (const float x : sideways) {
    const float left = fresh.center.x + x - fresh.half.x;
    const float right = fresh.center.x + x + fresh.half.x;
    if (std::abs(x) > kMostSideways * 2 * fresh.half.x) continue;
    if (x != 0 && onCanvas && (left < 0 || right > view.canvasSize.x)) continue;
    for (const float y : up) {
      if (y < 0 || std::abs(x) + y >= std::abs(best.x) + best.y) continue;
      const Box moved{fresh.center + engine::Vec2{x, y}, fresh.half};
      if (std::ranges::none_of(taken, [&moved](const Box& box) { return box.Overlaps(moved); })) best = {x, y};
    }
  }
  const engine::Vec2 perUnit{view.DirectionToCanvas({1, 0, 0}).x, view.DirectionToCanvas({0, 1, 0}).y};
  return {perUnit.x > 0 ? best.x / perUnit.x : 0, perUnit.y > 0 ? best.y / perUnit.y : 0};
}

float DropManagerBehaviour::LoweringFor(const DroppedText& number) const {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || textCeiling <= 0) return 0;
  const engine::View view = camera->GetView();
  const float risePerUnit = view.DirectionToCanvas({0, 1, 0}).y;
  if (risePerUnit <= 0) return 0;
  // The numbers over one target are lowered together, so that those that stand apart stay apart; and they rise
  // again no faster than twice their speed once the highest is gone. Those under the room's number keep below it.
  const float ceiling = view.canvasSize.y * (1 - textCeiling);
  std::optional<Box> plaque;
  if (roomNumber && roomNumber->Owner().IsActive()) {
    const engine::Vec2 drawn = roomNumber->Extent() * roomNumber->Owner().Scale().x * view.zoom;
    plaque = Box{engine::Vec2(view.ToCanvas(roomNumber->Owner().Position())), drawn * 0.5f + drawn.y * kPlaqueMargin};
  }
  float needed = 0;
  for (const auto& object : droppedTextObjects) {
    if (!object || object->Require<DroppedText>().Group != number.Group) continue;
    const DroppedText* other = &object->Require<DroppedText>();
    const float scale = textSizeAnimationCurve.Evaluate(std::clamp(other->Time / textAnimationDuration, 0.f, 1.f));
    const Box box = BoxOf(other->Owner().Require<engine::WorldText>(), PathNow(*other), scale, view);
    const float top = box.center.y + box.half.y;
    float limit = ceiling;
    if (plaque && std::abs(box.center.x - plaque->center.x) < box.half.x + plaque->half.x) {
      limit = std::min(limit, plaque->center.y - plaque->half.y);
    }
    needed = std::max(needed, (top - limit) / risePerUnit);
  }
  return std::max(needed, number.Lowered - textMoveSpeed.y * engine::Time::Delta());
}

engine::Routine DropManagerBehaviour::TextEffectRoutine(engine::Ref<engine::Object> dropTextObject) {
  auto& text = dropTextObject->Require<engine::WorldText>();
  auto& number = dropTextObject->Require<DroppedText>();
  const engine::Ref<engine::Object> followed = number.FollowTransform;
  const engine::Vec3 drift{DrawDrift(), 0, DrawDrift()};

  while (number.Time < textAnimationDuration) {
    const float progress = number.Time / textAnimationDuration;
    text.SetColor(text.GetColor().WithAlpha(textAlphaAnimationCurve.Evaluate(progress)));
    const float delta = engine::Time::Delta();
    const engine::Vec3 from = followed ? followed->Position() + engine::Vec3{number.Sideways, 0, 0} : number.Path;
    number.Path = engine::Vec3{from.x, number.Path.y + textMoveSpeed.y * delta, from.z} + drift * delta;
    dropTextObject->SetLocalScale(engine::Vec3{textSizeAnimationCurve.Evaluate(progress)});
    number.Lowered = LoweringFor(number);
    dropTextObject->SetPosition(number.Path - engine::Vec3{0, number.Lowered, 0});

    number.Time += delta;
    co_await engine::NextFrame{};
    if (!dropTextObject) co_return;
  }
  std::erase(droppedTextObjects, dropTextObject);
  dropTextObject->Destroy();
}

}  // namespace Scripts
