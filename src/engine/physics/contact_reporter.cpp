#include "engine/physics/contact_reporter.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/physics/body.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

auto KeyOf(const Touch& touch) { return std::tuple(touch.first.id, touch.second.id, touch.isTrigger); }

void Flip(std::vector<Contact>& contacts) {
  for (Contact& contact : contacts) contact.normal = -contact.normal;
}

}  // namespace

void ContactReporter::Report(std::vector<Touch> touches) {
  std::erase_if(previous, [this](const Touch& touch) { return IsForgotten(touch); });
  forgotten.clear();
  for (Touch& touch : touches) {
    if (touch.first.id < touch.second.id) continue;
    std::swap(touch.first, touch.second);
    Flip(touch.contacts);
  }
  // A fast body can touch a collider twice in one step: where it is, and where its sweep is about to meet it.
  std::ranges::stable_sort(touches, {}, KeyOf);
  touches.erase(std::ranges::unique(touches, {}, KeyOf).begin(), touches.end());

  const auto isAmong = [](const std::vector<Touch>& list, const Touch& touch) {
    return std::ranges::binary_search(list, KeyOf(touch), {}, KeyOf);
  };
  for (Touch& touch : previous) {
    if (isAmong(touches, touch)) continue;
    // A body can be removed while its collider lives on.
    touch.first.body = touch.first.collider->AttachedBody();
    touch.second.body = touch.second.collider->AttachedBody();
    touch.contacts.clear();
    Tell(touch, Phase::Exit);
  }
  for (const Touch& touch : touches) Tell(touch, isAmong(previous, touch) ? Phase::Stay : Phase::Enter);
  previous = std::move(touches);
}

bool ContactReporter::IsForgotten(const Touch& touch) const {
  return std::ranges::any_of(forgotten,
                             [&](std::uint64_t id) { return id == touch.first.id || id == touch.second.id; });
}

void ContactReporter::Tell(const Touch& touch, Phase phase) const {
  // Checked once for the pair: both sides hear of a meeting, even if the first one's answer is to vanish.
  if (IsForgotten(touch)) return;
  std::vector<Contact> contacts = touch.isTrigger ? std::vector<Contact>{} : touch.contacts;
  for (const auto& [self, other] : {std::tie(touch.first, touch.second), std::tie(touch.second, touch.first)}) {
    const Collision collision{*other.collider, contacts};
    const Object& owner = self.collider->Owner();
    Tell(owner, *other.collider, touch.isTrigger ? nullptr : &collision, phase);
    if (self.body && &self.body->Owner() != &owner) {
      Tell(self.body->Owner(), *other.collider, touch.isTrigger ? nullptr : &collision, phase);
    }
    Flip(contacts);
  }
}

void ContactReporter::Tell(const Object& object, Collider& other, const Collision* collision, Phase phase) {
  constexpr std::array kOnTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
  constexpr std::array kOnCollision{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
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
