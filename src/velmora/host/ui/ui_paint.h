#pragma once
// Drawing one interface element: shapes given in the element's own pixels (relative to its pivot)
// land on the screen through its transform, with the alpha of its canvas groups applied. A drop
// shadow paints the same shapes moved and in its own colour first.
#include <optional>

#include "velmora/host/render/draw_list.h"

namespace Velmora {

class Entity;

class UiPaint {
 public:
  UiPaint(DrawList& list, const Entity& element, float alpha);

  // Paint everything after this moved by `offset` pixels and in `color` (times the shape's
  // alpha), until Plain() is called.
  void AsShadow(Vector2 offset, Color color);
  void Plain();

  void Triangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                const DrawVertex& c);
  // A rectangle of the element's own space with the texture region stretched over it.
  void Rect(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
            Color color);

 private:
  DrawVertex ToScreen(const DrawVertex& v) const;

  DrawList& list_;
  const Entity& element_;
  float alpha_;
  Vector2 offset_{0, 0};
  std::optional<Color> shadow_;
};

}  // namespace Velmora
