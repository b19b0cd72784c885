#include "velmora/host/files/design_rules.h"

#include <utility>

#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {

struct TypeRule {
  const TypeInfo* type;
  DesignRules::ComponentRule rule;
};

// Filled by static registration before main, read only afterwards.
std::vector<TypeRule>& ComponentRules() {
  static std::vector<TypeRule> rules;
  return rules;
}

std::vector<DesignRules::FileRule>& FileRules() {
  static std::vector<DesignRules::FileRule> rules;
  return rules;
}

void VisitComponentsBelow(const Entity& entity,
                          const std::function<void(const Component&)>& visit) {
  for (size_t i = 0; i < entity.ComponentCount(); ++i) visit(entity.ComponentAt(i));
  for (size_t i = 0; i < entity.ChildCount(); ++i) VisitComponentsBelow(entity.Child(i), visit);
}

}  // namespace

DesignReport::DesignReport(std::string file, std::function<std::string(const Component&)> placeOf,
                           std::vector<Entity*> roots, bool isScene)
    : file_(std::move(file)),
      placeOf_(std::move(placeOf)),
      roots_(std::move(roots)),
      isScene_(isScene) {}

void DesignReport::Warn(const Component& at, std::string_view field, std::string_view message) {
  std::string place = placeOf_(at);
  if (!field.empty()) place += "." + std::string(field);
  Add(DesignSeverity::Warning, std::move(place), message);
}

void DesignReport::Error(const Component& at, std::string_view field, std::string_view message) {
  std::string place = placeOf_(at);
  if (!field.empty()) place += "." + std::string(field);
  Add(DesignSeverity::Error, std::move(place), message);
}

void DesignReport::Warn(std::string_view message) { Add(DesignSeverity::Warning, "", message); }

void DesignReport::Error(std::string_view message) { Add(DesignSeverity::Error, "", message); }

void DesignReport::ForEachComponent(const std::function<void(const Component&)>& visit) const {
  for (const Entity* root : roots_) VisitComponentsBelow(*root, visit);
}

void DesignReport::Add(DesignSeverity severity, std::string place, std::string_view message) {
  std::string text = file_ + ": ";
  if (!place.empty()) text += place + ": ";
  text += message;
  findings_.push_back({severity, std::move(text)});
}

namespace DesignRules {

bool Add(const TypeInfo& type, ComponentRule rule) {
  ComponentRules().push_back({&type, std::move(rule)});
  return true;
}

bool AddFileRule(FileRule rule) {
  FileRules().push_back(std::move(rule));
  return true;
}

void Run(DesignReport& report, const std::vector<const Component*>& written) {
  for (const Component* component : written) {
    for (const TypeRule& entry : ComponentRules()) {
      if (component->Type().IsA(*entry.type)) entry.rule(*component, report);
    }
  }
  for (const FileRule& rule : FileRules()) rule(report);
}

}  // namespace DesignRules
}  // namespace Velmora
