#pragma once
// What changed on screen since the frame drawn last: the rectangle a canvas that kept the last
// image must draw again for the new image to come out exactly as a whole redraw would. A title
// whose cast idles then redraws the cast, not the sky, the ground and the interface around it, and
// a frame like the last is not drawn at all.
//
// Two draw lists compare triangle by triangle: when they hold the same runs (same textures, at the
// same versions, the same counts and depth groups), every pixel outside the triangles that moved
// is covered by the same triangles in the same order as before, so it keeps its colour. Lists of
// another shape, a new canvas size or clear colour, and the first frame redraw everything.
#include <cstdint>
#include <vector>

#include "velmora/host/core/object.h"
#include "velmora/host/render/draw_list.h"
#include "velmora/host/render/rect.h"

namespace Velmora {

class FrameDamage {
 public:
  // The area of a width x height canvas, cleared to `clear` and given `list`, that must be drawn
  // again: empty when nothing changed, whole pixels otherwise, within the canvas. Remembers
  // `list` for the next call (with no allocation once its room has grown to the frames' size).
  Rect Update(const DrawList& list, Color clear, int width, int height);
  // The next Update redraws everything (the canvas lost its image).
  void Forget() { valid_ = false; }

 private:
  struct Stamp {
    ObjectId texture;
    uint64_t version = 0;
  };

  void Remember(const DrawList& list, Color clear, int width, int height);

  std::vector<DrawVertex> vertices_;
  std::vector<DrawList::Batch> batches_;
  std::vector<Stamp> stamps_;  // per batch: what its texture was when drawn
  Color clear_;
  int width_ = 0, height_ = 0;
  bool valid_ = false;
};

}  // namespace Velmora
