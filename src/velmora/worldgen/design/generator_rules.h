#pragma once
// What the generators' design rules share: a template reference left unset, a size of 0 that
// stacks every tile on one spot.
#include <string_view>

#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/files/design_rules.h"

namespace Velmora::GeneratorRules {

inline void WarnUnsetTemplate(DesignReport& report, const Component& at, std::string_view field,
                              const EntityReference& reference) {
  // Read through an asset or a local variable, the entity is known only in play.
  if (reference.Mode == 0 && !reference.Constance.IsSet()) {
    report.Warn(at, field, "not set: the generator faults when it needs this piece");
  }
}

inline void WarnUnsetTemplates(DesignReport& report, const Component& at, std::string_view field,
                               const std::vector<Handle<Entity>>& templates) {
  WarnUnsetEntries(report, at, field, templates, "the generator faults when it needs this piece");
}

inline void WarnZeroSize(DesignReport& report, const Component& at, std::string_view field,
                         float size) {
  if (size == 0) report.Warn(at, field, "0: every piece lands on one spot with no size");
}

inline void WarnZeroSize(DesignReport& report, const Component& at, std::string_view field,
                         const FloatReference& size) {
  if (size.Mode == 0) WarnZeroSize(report, at, field, size.FloatValue);
}

// The autotiling generators' piece lists and scale (the drawing's and the cell list's alike).
template <class Generator>
void WarnAutotile(const Generator& gen, DesignReport& report) {
  WarnUnsetTemplates(report, gen, "_Midle", gen._Midle);
  WarnUnsetTemplates(report, gen, "_Walls", gen._Walls);
  WarnUnsetTemplates(report, gen, "_Conners", gen._Conners);
  WarnUnsetTemplates(report, gen, "_InvertConners", gen._InvertConners);
  WarnZeroSize(report, gen, "_Scale", gen._Scale);
}

}  // namespace Velmora::GeneratorRules
