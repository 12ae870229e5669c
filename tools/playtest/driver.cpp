/*
 * Plays the part of a user: finds objects by path, checks that a press would reach them, and posts
 * input events that the next frames take in. Every tap by path goes through Find and Hindrance, so
 * what is covered or disabled fails with a reason instead of being pressed blindly. Time passes
 * only through RunFrames, on which all the waits are built. The pointer's last position is shared
 * by Press, MoveTo, Drag and Release.
 */
#include "playtest/driver.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace playtest {
namespace {

using engine::Input;
using engine::Object;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

bool AnswersTo(const Object& object, std::string_view name) {
  const std::string_view own = object.Name();
  // "Cell" finds "Cell" and "Cell(Clone)", but not "Cell 2".
  return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

void Collect(Object& object, std::string_view name, std::vector<Object*>& found) {
  // An inactive or doomed object hides everything beneath it.
  if (!object.IsActive() || object.IsDoomed()) return;
  // The search does not go below a match, so an object of the same name inside it is not counted.
  // Parents come before children and siblings keep their order, which is what "#" numbers rely on.
  if (AnswersTo(object, name)) return found.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, name, found);
}

// An object counts as within itself, and a null one is within nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

/// Why a tap would come to nothing; empty when it would be taken.
std::string Hindrance(const Object& object) {
  const Object* hit = engine::PointerRouter::ObjectAt(Driver::CenterOf(object));
  if (!hit) return "takes no presses";
  const engine::Button* button = hit->Get<engine::Button>();
  // The press may land on a part of the object, such as a button's icon, or on a button that
  // contains it, as when a label is named. Anything else in the way covers it.
  if (!IsWithin(hit, object) && !(button && IsWithin(&object, *hit))) return "is covered by " + hit->Path();
  return button && !button->IsInteractable() ? "is not interactable" : "";
}

}  // namespace

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine::Application::Current().RunFrame(kFrame);
}

void Driver::Wait(float seconds) { RunFrames(engine::RoundToInt(seconds / kFrame)); }

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
  // The condition is tested before each frame and once more after the last, so it may come true on
  // the final frame without a failure.
  for (int framesLeft = engine::RoundToInt(seconds / kFrame); !condition(); --framesLeft) {
    if (framesLeft <= 0) throw Failure(fmt::format("waited {} s in vain for {}", seconds, what));
    RunFrames(1);
  }
}

void Driver::WaitFor(std::string_view path, float seconds) {
  const auto isReady = [&] {
    const Object* object = Find(path);
    // A button must also be free to tap, while for anything else it is enough to be showing.
    return object && (!object->Get<engine::Button>() || Hindrance(*object).empty());
  };
  WaitUntil(isReady, path, seconds);
}

std::vector<Object*> Driver::FindAll(std::string_view path) {
  std::vector<Object*> found;
  // Each step narrows the matches of the one before. "Items/Bag Cell#3" finds every "Items" under
  // the canvases, then all the "Bag Cell" objects at any depth below them, and keeps the third.
  for (bool isFirst = true; !path.empty(); isFirst = false) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, so the length is capped: for "Buy" it removes 3
    // characters, not 4.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    const std::string_view name = step.substr(0, step.find('#'));

    // Takes the old matches as scopes and leaves the list empty for the new ones. On the first
    // step there are none, and the canvases serve instead.
    for (const Object* scope : std::exchange(found, {})) {
      for (const auto& child : scope->Children()) Collect(*child, name, found);
    }
    if (isFirst) {
      for (const engine::Canvas* canvas : engine::Canvas::All()) Collect(canvas->Owner(), name, found);
    }
    if (name.size() == step.size()) continue;
    const int number = engine::ParseInt(step.substr(name.size() + 1)).value_or(0);
    // The number counts over the matches of all scopes together. One that is missing, malformed or
    // too high leaves nothing.
    found = number >= 1 && number <= int(found.size()) ? std::vector{found[number - 1]} : std::vector<Object*>{};
  }
  return found;
}

Object* Driver::Find(std::string_view path) {
  const std::vector<Object*> found = FindAll(path);
  // Of several with one name, the player means the one that can be reached.
  const auto reachable = std::ranges::find_if(
      found, [&](const Object* object) { return found.size() == 1 || Hindrance(*object).empty(); });
  // When none can be reached, the first is returned all the same, so that a caller can still say
  // what hinders it.
  return reachable != found.end() ? *reachable : found.empty() ? nullptr : found.front();
}

Object& Driver::Require(std::string_view path) {
  if (Object* object = Find(path)) return *object;
  throw Failure(fmt::format("'{}' is not showing", path));
}

bool Driver::CanTap(std::string_view path) {
  const Object* object = Find(path);
  return object && CanTap(*object);
}

bool Driver::CanTap(const Object& object) { return Hindrance(object).empty(); }

std::string Driver::TextOf(std::string_view path) {
  const Object& object = Require(path);
  // An object's own text wins; otherwise the texts below it are joined, as in "Gold | 250", with
  // empty ones left out.
  if (const engine::Text* own = object.Get<engine::Text>()) return own->PlainText();
  std::string joined;
  for (const engine::Text* text : object.GetAllInChildren<engine::Text>()) {
    if (!text->GetText().empty()) joined += (joined.empty() ? "" : " | ") + text->PlainText();
  }
  return joined;
}

Vec2 Driver::CenterOf(const Object& object) { return engine::Placement::Of(object).ScreenRect().Center(); }

void Driver::Tap(Object& object) {
  // Scrolling is tried only when something hinders the tap, and the check is then repeated, as it
  // may not have helped.
  if (!Hindrance(object).empty()) ScrollTo(object);
  if (const std::string hindrance = Hindrance(object); !hindrance.empty()) {
    throw Failure(fmt::format("'{}' {}", object.Path(), hindrance));
  }
  Press(CenterOf(object));
  // Press and release fall into separate frames, so the game sees the button held before it is let
  // go.
  RunFrames(1);
  Release();
  RunFrames(2);
}

void Driver::TapWhenFree(std::string_view path) {
  constexpr float kLongestVideo = 60;
  constexpr float kSettlingSeconds = 0.3f;
  // An icon still in flight holds back the tap even when the target is showing.
  WaitUntil([&] { return IsShown(path) && !IsShown("Flying Icon"); }, path, kLongestVideo);
  Wait(kSettlingSeconds);
  Tap(path);
}

void Driver::ScrollTo(const Object& object) {
  constexpr int kMostNotches = 200;
  // The search starts at the parent, so an object that is itself a scroll view is moved by the one
  // around it.
  const auto* view = object.Parent() ? object.Parent()->GetInParents<engine::ScrollView>() : nullptr;
  for (int notch = 0; view && notch < kMostNotches && !Hindrance(object).empty(); ++notch) {
    const Vec2 middle = CenterOf(view->Owner());
    const Vec2 offset = CenterOf(object) - middle;
    // One notch at a time, its direction taken from the side of the middle on which the object
    // lies along the view's axis.
    Input::Post({Kind::Wheel, middle, std::copysign(1.0f, view->IsHorizontal() ? -offset.x : offset.y)});
    Wait(0.5f);
    // A notch that moved nothing means that the view can go no further, so the remaining notches
    // are not spent.
    if (CenterOf(object) - middle == offset) return;
  }
}

void Driver::Drag(Vec2 to, float seconds) {
  // Copied, because MoveTo changes the pointer on every frame. With 4 frames the stops lie at
  // 0.25, 0.5, 0.75 and 1 of the way, and at least one frame runs, so the drag always arrives.
  const Vec2 from = pointer;
  const int frames = std::max(engine::RoundToInt(seconds / kFrame), 1);
  for (int frame = 1; frame <= frames; ++frame) {
    MoveTo(engine::Lerp(from, to, float(frame) / float(frames)));
    RunFrames(1);
  }
}

void Driver::Swipe(std::string_view path, Vec2 by) {
  constexpr float kSeconds = 0.3f;
  Press(CenterOf(Require(path)));
  RunFrames(1);
  // Press has just set the pointer to the object's centre, so the distance is measured from there.
  Drag(pointer + by, kSeconds);
  Release();
  RunFrames(1);
}

void Driver::Wheel(std::string_view path, float notches) {
  Input::Post({Kind::Wheel, CenterOf(Require(path)), notches});
  RunFrames(1);
}

void Driver::Type(std::string text) {
  Input::Post({.kind = Kind::Text, .text = std::move(text)});
  RunFrames(1);
}

void Driver::Stroke(engine::Key key) {
  HoldKey(key);
  // The key stays down for one whole frame, and the release gets a frame of its own.
  RunFrames(1);
  ReleaseKey(key);
  RunFrames(1);
}

// Remembers the point while posting it, so that a later Drag starts there and Release lets go
// there.
void Driver::Press(Vec2 point) { Input::Post({Kind::PointerDown, pointer = point}); }

void Driver::MoveTo(Vec2 point) { Input::Post({Kind::PointerMove, pointer = point}); }

void Driver::Release() { Input::Post({Kind::PointerUp, pointer}); }

void Driver::HoldKey(engine::Key key) { Input::Post({.kind = Kind::KeyDown, .key = key}); }

void Driver::ReleaseKey(engine::Key key) { Input::Post({.kind = Kind::KeyUp, .key = key}); }

}  // namespace playtest
