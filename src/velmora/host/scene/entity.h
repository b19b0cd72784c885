#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform, ordered children and
// components. Entities are made and destroyed through the World.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/object.h"
#include "velmora/host/reflection/type_builder.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

class World;
class Scene;

class Entity final : public Object {
  VELMORA_OBJECT(Entity, void)
  static constexpr TypeCategory kTypeCategory = TypeCategory::Entity;
  static void Describe(TypeBuilder<Entity>& t);

  Entity(World& world, std::string name);
  ~Entity() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Own flag, and whether the entity and all its ancestors are on. Switching runs the enable or
  // disable hooks of it and its descendants inside the call.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return world_; }
  Scene* GetScene() const;
  // True for entities held in the template store: never active in play, never found.
  bool IsTemplate() const;
  bool IsDestroyed() const { return destroyed_; }

  // Components, in the order they were added. Destroyed components are not listed.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T& AddComponent() {
    static_assert(std::is_same_v<typename T::SelfType, T>, "declare VELMORA_OBJECT in the class");
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(const TypeInfo& type);
  Component& AddComponent(std::unique_ptr<Component> component);
  size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(size_t index) const;
  // The hooks some component on it has by its type, enabled or not (HookBit of each).
  uint32_t HookMask() const { return hookMask_; }

  // Hierarchy. Children are ordered; destroyed children are no longer listed.
  Entity* Parent() const { return parent_; }
  void SetParent(Entity* parent, bool keepWorldPlacement = true);
  size_t ChildCount() const { return children_.size(); }
  Entity& Child(size_t index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsChildOf(const Entity& ancestor) const;
  Entity& Root();
  // A direct child by name, or a path of names ("Panel/Button"); the first match, or null.
  Entity* FindChild(const std::string& path) const;
  // "Root/Child/Grandchild".
  std::string Path() const;
  std::string DebugName() const override { return Path(); }

 private:
  friend class World;
  friend class Scene;

  // Removes this entity from its parent's children or its scene's roots and hands back its
  // ownership; parent and scene pointers are left for the caller to set.
  std::unique_ptr<Entity> TakeFromSiblings();
  // A component left the list: the hook mask is taken again from those that stay.
  void NoteComponentsChanged();

  // First, after the object's own fields: what a check for changes reads (layer, flags, parent and
  // the transform's stamps) in the first 64 bytes, then the local pose. Physics looks at every
  // body's entity each step.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  Entity* parent_ = nullptr;
  Transform transform_;
  // The rest.
  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Scene* scene_ = nullptr;  // set on roots; children follow their root
  std::vector<std::unique_ptr<Entity>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t hookMask_ = 0;
};

uint64_t Transform::HierarchyStamp() const {
  uint64_t latest = stamp_;
  for (const Entity* e = owner_.Parent(); e; e = e->Parent()) {
    latest = std::max(latest, e->GetTransform().stamp_);
  }
  return latest;
}

uint64_t Transform::HierarchyScaleStamp() const {
  uint64_t latest = scaleStamp_;
  for (const Entity* e = owner_.Parent(); e; e = e->Parent()) {
    latest = std::max(latest, e->GetTransform().scaleStamp_);
  }
  return latest;
}

template <class T>
T* Component::GetComponent() const {
  return entity_->GetComponent<T>();
}

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
T* Entity::GetComponentInParent() const {
  for (const Entity* e = this; e; e = e->parent_) {
    if (T* found = e->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace Velmora
