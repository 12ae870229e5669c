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
/// A number fades out over the last of its rise before what it keeps below: this long, in seconds.
constexpr float kFadingSeconds = 0.2f;
/// A new number starts low enough to rise this long in its full colour before it fades.
constexpr float kLeastRisingSeconds = 0.3f;
/// How much more a start lower than a number's place weighs than one as far higher: numbers rise from their target.
constexpr float kLowerStartWeight = 2;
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

/// What numbers keep below on the canvas: the display of the run at its top, and the plaque of the room's number.
struct Ceiling {
  float top = 0;
  std::optional<Box> plaque;

  /// The highest that the top of that number may reach.
  float Over(const Box& box) const {
    if (plaque && std::abs(box.center.x - plaque->center.x) < box.half.x + plaque->half.x) {
      return std::min(top, plaque->center.y - plaque->half.y);
    }
    return top;
  }
  /// How far the top of that number is below it.
  float RoomUnder(const Box& box) const { return Over(box) - (box.center.y + box.half.y); }
};

/// `share` is that of the canvas's height that the display of the run takes at its top. There is none without a
/// camera.
std::optional<Ceiling> CeilingNow(float share, const engine::WorldText* roomNumber) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || share <= 0) return std::nullopt;
  const engine::View view = camera->GetView();
  Ceiling ceiling{.top = view.canvasSize.y * (1 - share)};
  if (roomNumber && roomNumber->Owner().IsActive()) {
    const engine::Vec2 drawn = roomNumber->Extent() * roomNumber->Owner().Scale().x * view.zoom;
    const engine::Vec2 center = view.ToCanvas(roomNumber->Owner().Position());
    ceiling.plaque = Box{center, drawn * 0.5f + drawn.y * kPlaqueMargin};
  }
  return ceiling;
}

/// How far up the canvas a number rises in that time.
float RiseOnCanvas(const engine::View& view, float speed, float seconds) {
  return std::max(0.f, view.DirectionToCanvas({0, 1, 0}).y) * speed * seconds;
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

  const std::optional<Ceiling> ceiling = CeilingNow(textCeiling, roomNumber.Get());
  const float headroom = RiseOnCanvas(view, textMoveSpeed.y, kLeastRisingSeconds + kFadingSeconds);
  // How far up a number that starts so far sideways may start, and still rise a while in its full colour; below 0
  // where it has to start lower.
  const auto highestAt = [&](float x) {
    if (!ceiling) return std::numeric_limits<float>::max();
    return ceiling->RoomUnder({fresh.center + engine::Vec2{x, 0}, fresh.half}) - headroom;
  };
  const bool onCanvas = engine::Camera::Main() != nullptr;
  std::optional<engine::Vec2> best;
  float bestWeight = std::numeric_limits<float>::max();
  for (const float x : sideways) {
    const float left = fresh.center.x + x - fresh.half.x;
    const float right = fresh.center.x + x + fresh.half.x;
    if (std::abs(x) > kMostSideways * 2 * fresh.half.x) continue;
    if (x != 0 && onCanvas && (left < 0 || right > view.canvasSize.x)) continue;
    const float highest = highestAt(x);
    std::vector<float> heights = up;
    heights.push_back(highest);
    for (const float y : heights) {
      const float weight = std::abs(x) + (y >= 0 ? y : -y * kLowerStartWeight);
      if (y > highest || weight >= bestWeight) continue;
      const Box moved{fresh.center + engine::Vec2{x, y}, fresh.half};
      if (std::ranges::none_of(taken, [&moved](const Box& box) { return box.Overlaps(moved); })) {
        best = {x, y};
        bestWeight = weight;
      }
    }
  }
  const engine::Vec2 place = best.value_or(engine::Vec2{0, std::min(0.f, highestAt(0))});
  const engine::Vec2 perUnit{view.DirectionToCanvas({1, 0, 0}).x, view.DirectionToCanvas({0, 1, 0}).y};
  return {perUnit.x > 0 ? place.x / perUnit.x : 0, perUnit.y > 0 ? place.y / perUnit.y : 0};
}

engine::Routine DropManagerBehaviour::TextEffectRoutine(engine::Ref<engine::Object> dropTextObject) {
  auto& text = dropTextObject->Require<engine::WorldText>();
  auto& number = dropTextObject->Require<DroppedText>();
  const engine::Ref<engine::Object> followed = number.FollowTransform;
  const engine::Vec3 drift{DrawDrift(), 0, DrawDrift()};

  while (number.Time < textAnimationDuration) {
    const float progress = number.Time / textAnimationDuration;
    const float delta = engine::Time::Delta();
    const engine::Vec3 from = followed ? followed->Position() + engine::Vec3{number.Sideways, 0, 0} : number.Path;
    number.Path = engine::Vec3{from.x, number.Path.y + textMoveSpeed.y * delta, from.z} + drift * delta;
    const float scale = textSizeAnimationCurve.Evaluate(progress);
    dropTextObject->SetLocalScale(engine::Vec3{scale});
    dropTextObject->SetPosition(number.Path);

    // As it nears the display of the run it fades, and there it is gone: so the oldest make room for new ones.
    float shown = 1;
    if (const std::optional<Ceiling> ceiling = CeilingNow(textCeiling, roomNumber.Get())) {
      const engine::View view = CurrentView();
      const float room = ceiling->RoomUnder(BoxOf(text, number.Path, scale, view));
      if (room <= 0) break;
      const float fading = RiseOnCanvas(view, textMoveSpeed.y, kFadingSeconds);
      shown = fading > 0 ? std::min(1.f, room / fading) : 1;
    }
    text.SetColor(text.GetColor().WithAlpha(textAlphaAnimationCurve.Evaluate(progress) * shown));

    number.Time += delta;
    co_await engine::NextFrame{};
    if (!dropTextObject) co_return;
  }
  std::erase(droppedTextObjects, dropTextObject);
  dropTextObject->Destroy();
}

}  // namespace Scripts
