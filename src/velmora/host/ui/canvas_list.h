#pragma once
// The enabled canvases of a world and the walk over their elements that drawing and pointer
// hit-testing share.
#include <functional>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/scene/world_service.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/canvas_group.h"

namespace Velmora {

class CanvasList : public WorldService {
 public:
  explicit CanvasList(World& world);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Outermost canvases, back to front: by sorting order, then in the order they were enabled.
  std::vector<Canvas*> BackToFront() const;

  // Every active element of every canvas in drawing order (back to front), with what its canvas
  // groups make of it.
  void ForEachElement(const std::function<void(Entity&, const GroupEffect&)>& visit) const;
  // BackToFront, one canvas at a time, without building a new list each frame.
  void ForEachCanvas(const std::function<void(Canvas&)>& visit) const;

 private:
  // BackToFront into `out` (cleared first), with no allocation once `out` has room.
  void Order(std::vector<Canvas*>& out) const;

  std::vector<Handle<Canvas>> canvases_;
  // The order a walk reads, kept between frames; a walk started inside a walk takes its own.
  mutable std::vector<Canvas*> walkOrder_;
  mutable int walking_ = 0;
};

}  // namespace Velmora
