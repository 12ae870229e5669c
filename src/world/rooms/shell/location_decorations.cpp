/*
 * Dresses a room's shell with random scenery chosen by the current room index. Enabling the
 * component shows the bottom object and puts the room number in place, and disabling it hides that
 * object again. ChangeTextures does the dressing: it picks one preset to show, then a sprite set,
 * from which Dress draws for each group of renderers.
 */
#include "world/rooms/shell/location_decorations.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

constexpr int kRoomsPerSet = 10;
constexpr int kLastDressedRoom = 40;

// Each row names the fields of one sprite set, in the order in which Describe unpacks them; moving
// a name would load its sprites into the wrong slot.
constexpr std::array<std::array<std::string_view, 5>, 3> kSetFields{{
    {"firstDifferentSprites", "firstLeftCutTree", "firstRightCutTree", "firstWholeTree", "firstLocationLeaves"},
    {"secondDifferentSprites", "secondLeftCutTree", "secondRightCutTree", "secondWholeTree", "secondLocationLeaves"},
    {"thirdDifferentSprites", "thirdLeftCutTree", "thirdRightCutTree", "thirdWholeTree", "thirdLocationLeaves"},
}};

int DrawIndex(const auto& list) { return engine::Random::Looks().Range(0, int(list.size())); }

}  // namespace

void LocationDecorations::Describe(engine::Fields& fields) {
  fields("roomIndexPosition", roomIndexPosition);
  fields.Required("roomIndexHolder", roomIndexHolder);
  fields.Required("bottomObject", bottomObject);
  fields("presets", presets);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const auto& [different, leftCut, rightCut, whole, locationLeaves] = kSetFields[i];
    fields(different, sets[i].differentSprites);
    fields(leftCut, sets[i].leftCutTree);
    fields(rightCut, sets[i].rightCutTree);
    fields(whole, sets[i].wholeTree);
    fields(locationLeaves, sets[i].locationLeaves);
  }
  fields("availableSprites", availableSprites);
  fields("leaves", leaves);
  fields("leftCutTree", leftCutTree);
  fields("rightCutTree", rightCutTree);
  fields("wholeTrees", wholeTrees);
  fields.Action("ChangeTextures", this, &LocationDecorations::ChangeTextures);
}

void LocationDecorations::OnEnable() {
  bottomObject->SetActive(true);
  roomIndexHolder->SetLocalPosition(roomIndexPosition);
}

void LocationDecorations::OnDisable() {
  // When a scene is torn down, the bottom object may be gone before this component.
  if (bottomObject) bottomObject->SetActive(false);
}

void LocationDecorations::ChangeTextures() {
  const int shown = DrawIndex(presets);
  // Runs before the room limit is tested, so presets go on changing in later rooms.
  for (int i = 0; i < std::ssize(presets); ++i) presets[i]->SetActive(i == shown);

  const int room = LocationManager::CurrentRoomIndex();
  if (room > kLastDressedRoom) return;
  // Rooms 1 to 10 use set 0, 11 to 20 set 1 and 21 to 30 set 2; 31 to 40 wrap round to set 0. Room
  // 0 is clamped and shares set 0.
  const SpriteSet& set = sets[std::max(room - 1, 0) / kRoomsPerSet % sets.size()];
  Dress(availableSprites, set.differentSprites);
  Dress(leftCutTree, {set.leftCutTree});
  Dress(rightCutTree, {set.rightCutTree});
  Dress(wholeTrees, {set.wholeTree});
  Dress(leaves, set.locationLeaves);
}

void LocationDecorations::Dress(const Renderers& renderers, const Sprites& choices) {
  // With nothing to choose from, the renderers keep the sprites they have.
  if (choices.empty()) return;
  for (const auto& renderer : renderers) renderer->SetSprite(choices[DrawIndex(choices)]);
}

}  // namespace Scripts
