// The design rule of what components need in their scene (TypeInfo::needs, declared with
// TypeBuilder::Needs and NeedsEntityNamed): a scene whose components call on a manager it lacks
// loads without an error, then faults, or does nothing, at the first hit. Each need a scene leaves
// unmet is one warning, at the first component that has it. A manager that survives scene loads
// may come from the game's first scene instead, which every play starts with.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/files/design_rules.h"
#include "velmora/host/format/article.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {

// What one scene file holds: its component types, its entities' names, and "Parent/Child" pairs.
struct SceneHoldings {
  std::vector<const TypeInfo*> types;
  std::set<std::string> names;

  void Add(const Entity& entity) {
    names.insert(entity.Name());
    for (size_t i = 0; i < entity.ComponentCount(); ++i)
      types.push_back(&entity.ComponentAt(i).Type());
    for (size_t i = 0; i < entity.ChildCount(); ++i) {
      names.insert(entity.Name() + "/" + entity.Child(i).Name());
      Add(entity.Child(i));
    }
  }
  bool Holds(const TypeInfo& type) const {
    for (const TypeInfo* held : types) {
      if (held->IsA(type)) return true;
    }
    return false;
  }
};

struct Unmet {
  const Component* first;
  const SceneNeed* need;
  std::set<const Component*> others;  // further components of the scene with the same need
};

bool Met(const SceneNeed& need, const SceneHoldings& scene, const DesignReport& report) {
  if (need.kind == SceneNeed::Kind::EntityNamed) return scene.names.count(need.name) > 0;
  const TypeInfo* type = TypeRegistry::Find(need.name);
  if (!type) return true;  // a need naming no type is the declaring type's mistake (a test checks)
  return scene.Holds(*type) || (type->keptAcrossScenes && report.FirstSceneHas(*type));
}

std::string Message(const Unmet& unmet, const DesignReport& report) {
  const SceneNeed& need = *unmet.need;
  std::string text = need.kind == SceneNeed::Kind::EntityNamed
                         ? "needs an entity named \"" + need.name + "\" in the scene " + need.why +
                               ", and the scene has none"
                         : std::string("needs ") + IndefiniteArticle(need.name) + " " + need.name +
                               " in the scene " + need.why + ", and the scene has none";
  const TypeInfo* type = TypeRegistry::Find(need.name);
  if (type && type->keptAcrossScenes && report.KnowsFirstScene()) {
    text += " (nor has the game's first scene)";
  }
  if (!unmet.others.empty()) {
    text +=
        "; " + std::to_string(unmet.others.size()) + " more component(s) of the scene need it too";
  }
  return text;
}

void CheckSceneNeeds(DesignReport& report) {
  if (!report.IsScene()) return;  // a template's needs are those of the scenes it is placed in
  SceneHoldings scene;
  for (const Entity* root : report.Roots()) scene.Add(*root);
  std::vector<Unmet> unmet;
  report.ForEachComponent([&](const Component& component) {
    for (const TypeInfo* type : component.Type().Chain()) {
      for (const SceneNeed& need : type->needs) {
        if (Met(need, scene, report)) continue;
        bool known = false;
        for (Unmet& u : unmet) {
          if (u.need->kind == need.kind && u.need->name == need.name) {
            // Another component's need of the same thing; its own reason is told on its page.
            if (u.first != &component) u.others.insert(&component);
            known = true;
            break;
          }
        }
        if (!known) unmet.push_back({&component, &need, {}});
      }
    }
  });
  for (const Unmet& u : unmet) report.Warn(*u.first, "", Message(u, report));
}

[[maybe_unused]] const bool kSceneNeedsRule = DesignRules::AddFileRule(&CheckSceneNeeds);

}  // namespace
}  // namespace Velmora
