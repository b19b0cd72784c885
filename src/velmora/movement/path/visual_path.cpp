/*
 * Copies the positions of the entity's children, in child order, into its line renderer whenever
 * the component is enabled.
 */
#include "velmora/movement/path/visual_path.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

VELMORA_REGISTER(VisualPath);

void VisualPath::OnEnable() {
  LineRenderer* line = GetComponent<LineRenderer>();
  if (!line) throw MissingReference("VisualPath needs a LineRenderer on its entity");
  Entity& self = GetEntity();
  line->textureMode = LineTextureMode::Tile;
  // The count is set before the loop so that the indices written there exist.
  line->SetPositionCount(static_cast<int>(self.ChildCount()));
  for (size_t k = 0; k < self.ChildCount(); ++k) {
    line->SetPosition(static_cast<int>(k), self.Child(k).GetTransform().Position());
  }
}

}  // namespace Velmora
