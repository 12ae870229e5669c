#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() { CutRefs(); }

Object& Object::Create(std::string name, Object* parent) {
  Lifecycle& lifecycle = State<Lifecycle>();
  Object& object = (parent ? *parent : lifecycle.Root()).Adopt(std::make_unique<Object>(std::move(name)));
  lifecycle.Refresh(object);
  return object;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  if (isActive == active) return;
  isActive = active;
  State<Lifecycle>().Refresh(*this);
}

void Object::Destroy() {
  if (!std::exchange(isDoomed, true)) State<Lifecycle>().Doom(*this);
}

void Object::DestroyAfter(float scaledSeconds) { State<Lifecycle>().DoomLater(*this, scaledSeconds); }

void Object::KeepAcrossScenes() {
  isKeptAcrossScenes = true;
  SetParent(nullptr);
}

void Object::SetParent(Object* newParent) {
  const Pose kept = World();
  MoveUnder(newParent);
  const Vec3 parentScale = parent->Scale();
  SetLocalScale(kept.scale / glm::mix(parentScale, Vec3{1}, glm::equal(parentScale, Vec3{0})));
  SetRotation(kept.rotation);
  SetPosition(kept.position);
  movedInStep = -1;
  State<Lifecycle>().Refresh(*this);
}

void Object::SetParentKeepingLocal(Object* newParent) {
  MoveUnder(newParent);
  State<Lifecycle>().Refresh(*this);
}

int Object::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

Object* Object::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view wanted = path.substr(0, slash);
  std::vector<const Object*> open{this};
  for (std::size_t i = 0; i < open.size(); ++i) {
    for (const auto& child : open[i]->children) {
      if (child->name == wanted) return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
      open.push_back(child.get());
    }
  }
  return nullptr;
}

Component& Object::Add(const ComponentType& type, std::string label) {
  Component& component = *components.emplace_back(type.create());
  component.owner = this;
  component.type = &type;
  component.label = std::move(label);
  if (isActiveInHierarchy) State<Lifecycle>().Refresh(component);
  return component;
}

bool Object::Send(std::string_view action, std::string_view argument) {
  bool isTaken = false;
  for (Component* component : GetAll<Component>()) {
    const auto call = component->FindAction(action);
    if (!call) continue;
    isTaken = true;
    Guarded(component->TypeName(), [&] { call(argument); });
  }
  return isTaken;
}

void Object::ThrowMissing(std::string_view typeName) const {
  throw std::logic_error(fmt::format("'{}' has no {}", Path(), typeName));
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->parent = this;
  child->MarkWorldStale();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Object::MoveUnder(Object* newParent) {
  if (!parent) throw std::logic_error(fmt::format("the template '{}' cannot be given a parent", name));
  for (const Object* above = newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error(fmt::format("'{}' cannot be moved below itself", Path()));
  }
  Object& home = newParent ? *newParent : State<Lifecycle>().Root();
  if (&home != parent) home.Adopt(Detach());
}

}  // namespace engine
