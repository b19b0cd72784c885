/*
 * A plain rectangle value with half-open edges, described field by field for reflection.
 */
#pragma once
// An axis-aligned rectangle: x, y is the bottom-left corner (y grows upwards, like screen points).
#include "velmora/host/math/types.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {

struct Rect {
  VELMORA_RECORD(Rect)
  float x = 0, y = 0, width = 0, height = 0;

  Rect() = default;
  Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  // The left and bottom edges count as inside, the right and top ones do not, so a point on the
  // border shared by two adjoining rectangles belongs to one of them. With x = 0 and width = 10, 0
  // is inside and 10 is not; zero width contains nothing.
  bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  bool operator==(const Rect&) const = default;

  static void Describe(TypeBuilder<Rect>& t) {
    t.Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
  }
};

}  // namespace Velmora
