// Copying a template entity: a deep copy of the tree with every component's designer values, and
// references into the template remapped to the copy's own parts.
#include "velmora/host/reflection/value_copy.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

struct Pair {
  const Component* from;
  Component* to;
};

Entity& CloneTree(World& world, const Entity& from, Entity* parent, CopyContext& context,
                  std::vector<Pair>& pairs) {
  Entity& to = world.CreateEntity(from.Name(), parent);
  context.Map(from.Id(), to.Id());
  to.SetTag(from.Tag());
  to.SetLayer(from.Layer());
  to.SetActive(from.ActiveSelf());
  const Transform& ft = from.GetTransform();
  Transform& tt = to.GetTransform();
  tt.SetLocalPosition(ft.LocalPosition());
  tt.SetLocalRotation(ft.LocalRotation());
  tt.SetLocalScale(ft.LocalScale());
  for (size_t i = 0; i < from.ComponentCount(); ++i) {
    const Component& fc = from.ComponentAt(i);
    const TypeInfo& type = fc.Type();
    if (!type.createObject) throw Fault("\"" + type.name + "\" cannot be copied");
    Component& tc = to.AddComponent(type);
    tc.SetEnabled(fc.Enabled());
    context.Map(fc.Id(), tc.Id());
    pairs.push_back({&fc, &tc});
  }
  for (size_t i = 0; i < from.ChildCount(); ++i) {
    CloneTree(world, from.Child(i), &to, context, pairs);
  }
  return to;
}

}  // namespace

Entity& World::CopyTree(const Entity& original, Entity* parent, const Placement* placement) {
  if (original.IsDestroyed()) throw MissingReference("template entity");
  BeginBatch();
  CopyContext context;
  std::vector<Pair> pairs;
  Entity* copy = nullptr;
  try {
    // Built apart and hung under the parent afterwards: the parent may be inside the original.
    copy = &CloneTree(*this, original, nullptr, context, pairs);
    if (parent) copy->SetParent(parent, false);
    for (const Pair& p : pairs) {
      for (const TypeInfo* t : p.from->Type().Chain()) {
        if (!t->fromObject) continue;
        void* dst = t->fromObject(p.to);
        void* src = t->fromObject(const_cast<Component*>(p.from));
        for (const FieldInfo& f : t->fields) {
          if (f.designer) CopyValue(*f.type, f.access(dst), f.access(src), context);
        }
      }
    }
    // Placed before the hooks run, so enable hooks see the final placement.
    if (placement) {
      copy->GetTransform().SetPosition(placement->position);
      copy->GetTransform().SetRotation(placement->rotation);
    }
  } catch (...) {
    batches_.pop_back();  // nothing of the half-made copy gets a hook
    if (copy) DestroyImmediate(*copy);
    throw;
  }
  EndBatch();
  return *copy;
}

Entity& World::Instantiate(const Entity& original, Entity* parent) {
  return CopyTree(original, parent, nullptr);
}

Entity& World::Instantiate(const Entity& original) {
  // The copy starts where the original is, wherever that one hangs.
  const Placement placement{original.GetTransform().Position(), original.GetTransform().Rotation()};
  return CopyTree(original, nullptr, &placement);
}

Entity& World::Instantiate(const Entity& original, Vector3 position, Quaternion rotation) {
  const Placement placement{position, rotation};
  return CopyTree(original, nullptr, &placement);
}

}  // namespace Velmora
