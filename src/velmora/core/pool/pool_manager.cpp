#include "velmora/core/pool/pool_manager.h"

#include <algorithm>

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

WorldInstance<PoolManager> PoolManager::_Instance;

void poolType::Describe(TypeBuilder<poolType>& t) { t.Field("_list", &poolType::_list); }

void PoolManager::Describe(TypeBuilder<PoolManager>& t) {
  t.KeptAcrossScenes();
  t.Field("_Poollist", &PoolManager::_Poollist);
  t.Operation("ClearPool", &PoolManager::ClearPool);
}

void PoolManager::OnCreate() {
  if (!ClaimKeepAliveInstance(_Instance, *this)) return;
  _Poollist = {};
  GetWorld().SceneLoaded.Add(this, &PoolManager::SceneWasLoaded);
}

void PoolManager::SceneWasLoaded(const std::string&) {
  // An additive load leaves the scenes in play loaded, and with them the copies they use: only a
  // load that replaced every scene ends the copies' scene.
  if (GetWorld().LoadedScenes().size() > 1) return;
  ClearPool();
}

void PoolManager::ClearPool() {
  Entity& self = GetEntity();
  // Destroyed children drop out of the list at once, so walk from the back.
  for (size_t i = self.ChildCount(); i-- > 0;) GetWorld().Destroy(self.Child(i));
  _Poollist = {};
}

Entity& PoolManager::NewPoolObject(const Entity& _InputTemplateObject, Vector3 _Pos) {
  const Entity& original = _InputTemplateObject;
  const std::string& name = original.Name();
  // The last pool whose front copy carries the name; a destroyed copy there is a missing reference.
  // Pools are held by position: a copy's enable hook may ask for pooled copies itself.
  size_t found = _Poollist.size();
  for (size_t i = 0; i < _Poollist.size(); ++i) {
    if (At(_Poollist[i]._list, 0)->Name() == name) found = i;
  }

  Entity* handedOut = nullptr;
  if (found < _Poollist.size()) {
    Entity& front = *_Poollist[found]._list.front();
    if (front.ActiveInHierarchy()) {
      // Only the front copy is looked at: it is the oldest hand-out, so if it is still in use a new
      // copy is made even when a later one is free. Active exactly when the template is.
      Entity& copy = GetWorld().Instantiate(original, _Pos, original.GetTransform().Rotation());
      copy.SetName(name);
      _Poollist[found]._list.push_back(Handle<Entity>(copy));
      handedOut = &copy;
    } else {
      std::vector<Handle<Entity>>& list = _Poollist[found]._list;
      std::rotate(list.begin(), list.begin() + 1, list.end());
      front.GetTransform().SetPosition(_Pos);
      front.SetActive(true);
      handedOut = &front;
    }
  } else {
    Entity& copy = GetWorld().Instantiate(original, _Pos, original.GetTransform().Rotation());
    copy.GetTransform().SetPosition(_Pos);
    copy.SetName(name);
    poolType pool;
    pool._list.push_back(Handle<Entity>(copy));
    _Poollist.push_back(std::move(pool));
    copy.SetActive(true);
    handedOut = &copy;
  }
  PlaceUnderGroup(*handedOut);
  return *handedOut;
}

void PoolManager::PlaceUnderGroup(Entity& copy) {
  Entity& self = GetEntity();
  Entity* group = nullptr;
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    Entity& child = self.Child(i);
    if (child.Name() == copy.Name()) group = &child;
  }
  if (!group) group = &GetWorld().CreateEntity(copy.Name(), &self);
  copy.SetParent(group, true);
}

VELMORA_REGISTER(PoolManager);

}  // namespace Velmora
