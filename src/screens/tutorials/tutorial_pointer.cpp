#include "screens/tutorials/tutorial_pointer.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "screens/tutorials/kept_in_view.h"
#include "screens/tutorials/pointer_placement.h"
#include "screens/tutorials/upgrade_advice.h"

namespace Scripts {
namespace {

bool IsWithin(const engine::Object& object, const engine::Object& ancestor) {
  for (const engine::Object* step = &object; step; step = step->Parent()) {
    if (step == &ancestor) return true;
  }
  return false;
}

/// Where the object comes in the order of drawing: its canvas, then its place among its siblings at each level.
std::vector<int> DrawingOrder(const engine::Object& object) {
  std::vector<int> order;
  const engine::Object* step = &object;
  for (; step->Parent(); step = step->Parent()) order.push_back(step->SiblingIndex());
  const std::vector<engine::Canvas*>& canvases = engine::Canvas::All();
  const auto canvas = std::ranges::find(canvases, step, [](const engine::Canvas* each) { return &each->Owner(); });
  order.push_back(int(canvas - canvases.begin()));
  std::ranges::reverse(order);
  return order;
}

/// Whether nothing hides it: what catches a press at its middle, if anything, is a part of it, what it lies on, drawn
/// below it, or a button, which may well be clear. A blocker drawn above it, such as a panel's dimmer, hides it.
bool IsInSight(const engine::Object& object, engine::Vec2 middle) {
  const engine::Object* hit = engine::PointerRouter::ObjectAt(middle);
  return !hit || IsWithin(object, *hit) || IsWithin(*hit, object) || hit->Get<engine::Button>() ||
         DrawingOrder(*hit) < DrawingOrder(object);
}

/// What it costs to cover a unit squared of a text or of a picture that belongs to the screen, and the whole of a
/// button: texts must stay readable, the pictures had better stay in view, a small button is worth keeping clear, and a
/// large picture that can be tapped hardly matters.
constexpr float kTextCost = 4;
constexpr float kPictureCost = 1;
constexpr float kWholeButton = 20000;

/// The texts, the pictures and the buttons on the screen but the pointer's own and its button, in the space of `frame`.
std::vector<PointerObstacle> ObstaclesSeenFrom(const engine::Placement& frame, const engine::Object& own,
                                               const engine::Object& meant) {
  const glm::mat3 fromScreen = glm::inverse(frame.toScreen);
  const engine::Rect meantFace = engine::Placement::Of(meant).ScreenRect();
  std::vector<PointerObstacle> found;
  for (const engine::Canvas* canvas : engine::Canvas::All()) {
    for (const engine::Text* text : canvas->Owner().GetAllInChildren<engine::Text>()) {
      if (!text->IsEnabled() || IsWithin(text->Owner(), own)) continue;
      const engine::Placement placement = engine::Placement::Of(text->Owner());
      const engine::Rect ink = engine::Transformed(placement.toScreen, text->InkRect(placement.rect));
      if (ink.IsEmpty() || !IsInSight(text->Owner(), ink.Center())) continue;
      found.push_back({engine::Transformed(fromScreen, ink), kTextCost});
    }
    for (const KeptInView* picture : canvas->Owner().GetAllInChildren<KeptInView>()) {
      const engine::Rect seen = engine::Placement::Of(picture->Owner()).ScreenRect();
      if (!picture->IsEnabled() || seen.IsEmpty() || !IsInSight(picture->Owner(), seen.Center())) continue;
      found.push_back({engine::Transformed(fromScreen, seen), kPictureCost});
    }
    for (const engine::Button* button : canvas->Owner().GetAllInChildren<engine::Button>()) {
      // One that cannot be pressed, such as the tab being shown, still reads as a button.
      if (&button->Owner() == &meant) continue;
      const engine::Rect face = engine::Placement::Of(button->Owner()).ScreenRect();
      if (!IsInSight(button->Owner(), face.Center())) continue;
      const engine::Rect seen = engine::Transformed(fromScreen, face);
      // What the button lies on, such as a card that can be tapped, is no other button that the arrow could mean.
      const bool liesOn = face.Overlap(meantFace) == meantFace;
      if (!seen.IsEmpty()) found.push_back({seen, kWholeButton / (seen.Size().x * seen.Size().y), !liesOn});
    }
  }
  return found;
}

/// How long a layout of the arrow and the words stands while the button stays where it is: looking round the screen
/// for texts is worth doing only now and then.
constexpr float kLayoutSeconds = 0.25f;

}  // namespace

void TutorialPointer::Describe(engine::Fields& fields) {
  fields.Required("target", target);
  fields("seeksUpgradableItem", seeksUpgradableItem);
  fields.Required("marker", marker);
  fields.Required("arrow", arrow);
  fields.Required("speech", speech);
}

void TutorialPointer::OnFrame() {
  const engine::Object* meant = seeksUpgradableItem ? FindUpgradableCell(*target) : target.Get();
  const engine::Button* button =
      meant && meant->IsActiveInHierarchy() ? meant->GetInChildren<engine::Button>() : nullptr;
  const engine::Widget* face = button && button->IsInteractable() ? button->Owner().Get<engine::Widget>() : nullptr;
  const bool canBeReached = face && engine::PointerRouter::ObjectAt(face->ScreenPosition()) == &face->Owner();
  marker->Owner().SetActive(canBeReached);
  if (!canBeReached) {
    laidOutFor = {};
    return;
  }

  marker->SetSize(face->Size());
  marker->SetScreenPosition(face->ScreenPosition());
  sinceLayout += engine::Time::UnscaledDelta();
  const engine::Rect faceRect = face->ScreenRect();
  if (faceRect == laidOutFor && sinceLayout < kLayoutSeconds) return;
  laidOutFor = faceRect;
  sinceLayout = 0;

  const engine::Placement frame = engine::Placement::Of(marker->Owner());
  const engine::Rect room =
      engine::Transformed(glm::inverse(frame.toScreen), engine::Placement::Of(Owner()).ScreenRect());
  const std::vector<PointerObstacle> obstacles = ObstaclesSeenFrom(frame, Owner(), button->Owner());
  const PointerPlacement placed = PlacePointer(frame.rect, {arrow->Size(), speech->Size()}, room, obstacles);
  arrow->SetAnchoredPosition(placed.arrow);
  arrow->Owner().SetLocalEulerAngles({0, 0, placed.arrowDegrees});
  speech->SetAnchoredPosition(placed.bubble);
}

}  // namespace Scripts
