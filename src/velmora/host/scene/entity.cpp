/*
 * Keeps the entity tree consistent as entities are moved, reordered, switched and given
 * components. An entity is owned by its parent's children or by its scene's roots, and a move
 * takes it out with TakeFromSiblings before putting it in the next list. Only roots hold a scene
 * pointer, so finding the scene means climbing the parent chain first.
 */
#include "velmora/host/scene/entity.h"

#include <algorithm>

#include "velmora/host/scene/scene.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

void Entity::Describe(TypeBuilder<Entity>& t) { t.Operation("SetActive", &Entity::SetActive); }

Entity::Entity(World& world, std::string name)
    : transform_(*this, world), world_(world), name_(std::move(name)) {}

Entity::~Entity() = default;

void Entity::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw Fault("layer " + std::to_string(layer) + " is not in 0..31");
  layer_ = layer;
}

void Entity::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root counts as having an active parent. Switching on a child of an inactive parent only
  // stores the flag, and the world is not called.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  const bool inHierarchy = active && parentActive;
  if (inHierarchy != activeInHierarchy_) world_.PropagateActive(*this, inHierarchy);
}

Scene* Entity::GetScene() const {
  const Entity* e = this;
  while (e->parent_) e = e->parent_;
  return e->scene_;
}

bool Entity::IsTemplate() const {
  const Scene* scene = GetScene();
  return scene && scene->Kind() == SceneKind::Templates;
}

Component& Entity::AddComponent(const TypeInfo& type) {
  if (type.category != TypeCategory::Component || !type.createObject) {
    throw Fault("\"" + type.name + "\" is not a component type that can be added");
  }
  std::unique_ptr<Object> object = type.createObject();
  // The cast comes before release(), so if it fails the unique_ptr still frees the object when the
  // fault is thrown.
  auto* component = dynamic_cast<Component*>(object.get());
  if (!component) throw Fault("\"" + type.name + "\" is not a component");
  object.release();
  return AddComponent(std::unique_ptr<Component>(component));
}

Component& Entity::AddComponent(std::unique_ptr<Component> component) {
  if (destroyed_) throw Fault("cannot add a component to destroyed entity \"" + name_ + "\"");
  // Taken before the move, which empties the pointer. The back pointer, list entry and hook mask
  // are all in place before Attach gets the component.
  Component& ref = *component;
  ref.entity_ = this;
  components_.push_back(std::move(component));
  hookMask_ |= ref.Type().hookMask;
  world_.Attach(*this, ref);
  return ref;
}

// Rebuilt from scratch because components can share a bit: with masks 3 and 1, clearing the bits
// of the first would also drop the bit the second still needs.
void Entity::NoteComponentsChanged() {
  hookMask_ = 0;
  for (const auto& c : components_) hookMask_ |= c->Type().hookMask;
}

Component& Entity::ComponentAt(size_t index) const {
  return *At(components_, static_cast<long long>(index));
}

void Entity::SetParent(Entity* parent, bool keepWorldPlacement) {
  if (parent == parent_) return;
  // Parents own their children, so a loop would cut the subtree off from its scene and make climbs
  // up the parent chain endless.
  if (parent == this || (parent && parent->IsChildOf(*this))) {
    throw Fault("cannot put \"" + name_ + "\" under its own descendant");
  }
  if (parent && parent->destroyed_)
    throw Fault("cannot put \"" + name_ + "\" under a destroyed entity");
  if (destroyed_) return;

  // Read before detaching, since all four are worked out through the old parent chain.
  const Vector3 position = transform_.Position();
  const Quaternion rotation = transform_.Rotation();
  const Vector3 scale = transform_.LossyScale();
  Scene* scene = GetScene();

  std::unique_ptr<Entity> self = TakeFromSiblings();

  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = scene;
    scene->roots_.push_back(std::move(self));
  }
  // Its world placement now depends on another chain of transforms.
  transform_.MarkChanged();
  if (keepWorldPlacement) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent is 0 takes
    // the world scale, avoiding a division by zero.
    const Vector3 parentScale = parent ? parent->transform_.LossyScale() : Vector3(1);
    transform_.SetLocalScale(Vector3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                     parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                     parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
  }
  const bool inHierarchy = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
  if (inHierarchy != activeInHierarchy_) world_.PropagateActive(*this, inHierarchy);
}

std::unique_ptr<Entity> Entity::TakeFromSiblings() {
  auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& e) { return e.get() == this; });
  // Moved out before the erase, which would otherwise destroy this entity.
  std::unique_ptr<Entity> self = std::move(*it);
  siblings.erase(it);
  return self;
}

Entity& Entity::Child(size_t index) const { return *At(children_, static_cast<long long>(index)); }

int Entity::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Entity::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  std::unique_ptr<Entity> self = TakeFromSiblings();
  // The index counts the list without this entity: moving A to 1 in A, B, C gives B, A, C.
  // Negative values go first, and those past the end go last.
  const size_t at =
      std::clamp<size_t>(index < 0 ? 0 : static_cast<size_t>(index), 0, siblings.size());
  siblings.insert(siblings.begin() + static_cast<long>(at), std::move(self));
}

void Entity::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Entity::IsChildOf(const Entity& ancestor) const {
  for (const Entity* e = parent_; e; e = e->parent_) {
    if (e == &ancestor) return true;
  }
  return false;
}

Entity& Entity::Root() {
  Entity* e = this;
  while (e->parent_) e = e->parent_;
  return *e;
}

Entity* Entity::FindChild(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != first) continue;
    if (slash == std::string::npos) return child.get();
    // A failed branch does not end the search: of two children named Panel, the second is tried
    // when the first has no Button.
    if (Entity* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string Entity::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

}  // namespace Velmora
