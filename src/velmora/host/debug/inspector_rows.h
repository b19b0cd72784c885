#pragma once
// The rows the inspector shows: the entity tree of the loaded scenes, and the selected entity's
// components with their reflected fields. Records and lists are folded to one row until opened,
// so a shared-value reference takes one row, not twenty; an opened one lists its fields or items
// under it.
#include <set>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/reflection/type_info.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

class World;

struct InspectorEntityRow {
  Handle<Entity> entity;
  int depth = 0;
  std::string scene;
};

struct InspectorFieldRow {
  Handle<Component> component;
  // The named field; null for a component's heading and for an item of a list.
  const FieldInfo* field = nullptr;
  const ValueType* type = nullptr;  // the row's value (null for a heading)
  std::string path;                 // "_Drop._Count", "_Points[2]"; "" for a heading
  std::string label;                // "_Count", "[2]"
  bool designer = true;             // false for run-time fields and what is under them
  int depth = 0;                    // rows under a record or list are one deeper
  bool opens = false;               // a record or list, shown folded or open
  bool open = false;
};

// Depth-first over every loaded scene (and the scene that outlives loads), roots in order.
std::vector<InspectorEntityRow> InspectorEntityTree(World& world);

// Which records, lists and components are open: "Type:path", "Type:" for a component.
using InspectorOpenSet = std::set<std::string>;
std::string OpenKey(const Component& component, const std::string& path);

// Records and lists open no deeper than this.
constexpr int kInspectorOpenDepth = 4;
std::vector<InspectorFieldRow> InspectorFieldRows(Entity& entity, const InspectorOpenSet& open);

// A one-line text of a folded record or list: a value reference as its short form would write it
// ("5", "asset values/hp.json"), a list as its count and first items.
std::string FoldedValueText(const ValueType& type, const void* where, size_t limit);

}  // namespace Velmora
