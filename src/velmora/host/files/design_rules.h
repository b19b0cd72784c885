#pragma once
// Design rules: what a component type knows about designer values that load without an error yet
// play wrong (a required reference left unset, a scale of 0 that stacks every tile, a manager the
// scene lacks). They run on each scene and template file once it is built, by `--check`, which
// lists what they find with file and place, and when the game loads the file, which logs each
// finding once and plays on. A rule only reads: it runs after the designer values are read and
// before any create hook.
//
// In the component's .cpp:
//   VELMORA_DESIGN_RULE(Gun, [](const Gun& gun, DesignReport& report) {
//     if (!gun._Bullet) report.Warn(gun, "_Bullet", "no bullet template: the gun fires nothing");
//   });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Entity;

enum class DesignSeverity { Warning, Error };

struct DesignFinding {
  DesignSeverity severity;
  // With file and place: `scenes/arena.json: entities[2].components[0] "Gun"._Bullet: ...`.
  std::string text;
};

// What the rules found in one file, and what they may look at: the entities the file made.
class DesignReport {
 public:
  // `placeOf` names a component of the file as its errors do (`entities[2].components[0] "Gun"`).
  DesignReport(std::string file, std::function<std::string(const Component&)> placeOf,
               std::vector<Entity*> roots, bool isScene);

  // `field` names the value below the component as a file writes it ("_Walls[2]"), or is empty
  // for the component as a whole.
  void Warn(const Component& at, std::string_view field, std::string_view message);
  void Error(const Component& at, std::string_view field, std::string_view message);
  // About the file as a whole (a scene that lacks a sound manager).
  void Warn(std::string_view message);
  void Error(std::string_view message);

  const std::string& File() const { return file_; }
  bool IsScene() const { return isScene_; }  // false for a template file
  // The entities the file made at its top (a scene's roots, or a template's one root).
  const std::vector<Entity*>& Roots() const { return roots_; }
  // Every component below the roots, template copies included, depth first in file order.
  void ForEachComponent(const std::function<void(const Component&)>& visit) const;

  // Whether the game's first scene, which every play of the game starts with, holds a component
  // of `type` (or of a type derived from it): managers that survive scene loads may come from
  // there. False for that scene itself and when no game is known.
  bool FirstSceneHas(const TypeInfo& type) const { return firstSceneHas_ && firstSceneHas_(type); }
  bool KnowsFirstScene() const { return static_cast<bool>(firstSceneHas_); }
  void SetFirstScene(std::function<bool(const TypeInfo&)> has) { firstSceneHas_ = std::move(has); }

  const std::vector<DesignFinding>& Findings() const { return findings_; }

 private:
  void Add(DesignSeverity severity, std::string place, std::string_view message);

  std::string file_;
  std::function<std::string(const Component&)> placeOf_;
  std::vector<Entity*> roots_;
  bool isScene_;
  std::function<bool(const TypeInfo&)> firstSceneHas_;
  std::vector<DesignFinding> findings_;
};

// The commonest rules. A required reference left unset: `consequence` says what the game then
// does ("the generator faults at its first frame").
template <class T>
void WarnUnset(DesignReport& report, const Component& at, std::string_view field,
               const Handle<T>& reference, std::string_view consequence) {
  if (!reference.IsSet()) report.Warn(at, field, "not set: " + std::string(consequence));
}
// A list of references that must hold at least one, each of them set ("_Walls[2]").
template <class T>
void WarnUnsetEntries(DesignReport& report, const Component& at, std::string_view field,
                      const std::vector<Handle<T>>& list, std::string_view consequence) {
  if (list.empty()) report.Warn(at, field, "empty: " + std::string(consequence));
  for (size_t i = 0; i < list.size(); ++i) {
    WarnUnset(report, at, std::string(field) + "[" + std::to_string(i) + "]", list[i], consequence);
  }
}

namespace DesignRules {

using ComponentRule = std::function<void(const Component&, DesignReport&)>;
using FileRule = std::function<void(DesignReport&)>;

// `rule` runs on each component of `type`, or of a type derived from it, that the file writes:
// every component of a template file, and those of a scene file that have an entry there (a
// template's copy with no entry of its own was checked with its template).
bool Add(const TypeInfo& type, ComponentRule rule);
template <class T, class F>
bool Add(F rule) {
  return Add(TypeOf<T>(), [rule](const Component& component, DesignReport& report) {
    rule(static_cast<const T&>(component), report);
  });
}
// `rule` runs once on every scene and template file.
bool AddFileRule(FileRule rule);

// Runs every rule on the file `report` covers; `written` are the components with an entry in it.
void Run(DesignReport& report, const std::vector<const Component*>& written);

}  // namespace DesignRules

#define VELMORA_DESIGN_RULE_CONCAT2(a, b) a##b
#define VELMORA_DESIGN_RULE_CONCAT(a, b) VELMORA_DESIGN_RULE_CONCAT2(a, b)
// In a .cpp file: a rule of Class, a callable taking (const Class&, DesignReport&).
#define VELMORA_DESIGN_RULE(Class, ...)                                                            \
  [[maybe_unused]] static const bool VELMORA_DESIGN_RULE_CONCAT(velmoraDesignRule_, __COUNTER__) = \
      ::Velmora::DesignRules::Add<Class>(__VA_ARGS__)

}  // namespace Velmora
