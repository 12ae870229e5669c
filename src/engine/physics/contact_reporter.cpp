/*
 * Turns each step's meetings into enter, stay and exit callbacks by comparing them with the list
 * kept from the step before. Both lists are sorted by one key and free of duplicates, so a lookup
 * is a binary search. Exits are told first, then stays and enters, and only then does the new list
 * replace the old one.
 */
#include "engine/physics/contact_reporter.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/physics/body.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// The trigger flag belongs to the key: if a collider becomes a trigger while it touches another,
// the collision ends and a trigger meeting begins.
auto KeyOf(const Meeting& meeting) { return std::tuple(meeting.first.id, meeting.second.id, meeting.isTrigger); }

void Flip(std::vector<Contact>& contacts) {
  for (Contact& contact : contacts) contact.normal = -contact.normal;
}

}  // namespace

void ContactReporter::Report(std::vector<Meeting> meetings) {
  // Has to precede the exits, since the collider of a forgotten id may be gone. Only ids are read
  // here.
  std::erase_if(previous, [this](const Meeting& meeting) { return IsForgotten(meeting); });
  // From here on this gathers what the callbacks below remove. It is kept for the next report,
  // because those meetings still go into `previous`.
  forgotten.clear();
  for (Meeting& meeting : meetings) {
    // The lower id goes first, so a pair has the same key whichever way round it was found.
    if (meeting.first.id < meeting.second.id) continue;
    std::swap(meeting.first, meeting.second);
    Flip(meeting.contacts);
  }
  // A fast body can touch a collider twice in one step: where it is, and where its sweep is about to meet it.
  std::ranges::stable_sort(meetings, {}, KeyOf);
  meetings.erase(std::ranges::unique(meetings, {}, KeyOf).begin(), meetings.end());

  const auto isAmong = [](const std::vector<Meeting>& list, const Meeting& meeting) {
    return std::ranges::binary_search(list, KeyOf(meeting), {}, KeyOf);
  };
  for (Meeting& meeting : previous) {
    if (isAmong(meetings, meeting)) continue;
    // A body can be removed while its collider lives on.
    meeting.first.body = meeting.first.collider->AttachedBody();
    meeting.second.body = meeting.second.collider->AttachedBody();
    meeting.contacts.clear();
    Tell(meeting, Phase::Exit);
  }
  for (const Meeting& meeting : meetings) Tell(meeting, isAmong(previous, meeting) ? Phase::Stay : Phase::Enter);
  previous = std::move(meetings);
}

bool ContactReporter::IsForgotten(const Meeting& meeting) const {
  return std::ranges::any_of(forgotten,
                             [&](std::uint64_t id) { return id == meeting.first.id || id == meeting.second.id; });
}

void ContactReporter::Tell(const Meeting& meeting, Phase phase) const {
  // Checked once for the pair: both sides hear of a meeting, even if the first one's answer is to vanish.
  if (IsForgotten(meeting)) return;
  // A copy that can be flipped, so that the normals point at whichever side is being told.
  std::vector<Contact> contacts = meeting.isTrigger ? std::vector<Contact>{} : meeting.contacts;
  for (const auto& [self, other] : {std::tie(meeting.first, meeting.second), std::tie(meeting.second, meeting.first)}) {
    const Collision collision{*other.collider, contacts};
    const Object& owner = self.collider->Owner();
    Tell(owner, *other.collider, meeting.isTrigger ? nullptr : &collision, phase);
    if (self.body && &self.body->Owner() != &owner) {
      Tell(self.body->Owner(), *other.collider, meeting.isTrigger ? nullptr : &collision, phase);
    }
    Flip(contacts);
  }
}

void ContactReporter::Tell(const Object& object, Collider& other, const Collision* collision, Phase phase) {
  constexpr std::array kOnTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
  constexpr std::array kOnCollision{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
  // By index, so that no iterator is held while a callback may change the list.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (!component.IsLive()) continue;
    Guarded(component.TypeName(), [&] {
      if (collision) {
        (component.*kOnCollision[int(phase)])(*collision);
      } else {
        (component.*kOnTrigger[int(phase)])(other);
      }
    });
  }
}

}  // namespace engine
