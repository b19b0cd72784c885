#include "velmora/host/ui/ui_paint.h"

#include "velmora/host/scene/entity.h"

namespace Velmora {

UiPaint::UiPaint(DrawList& list, const Entity& element, float alpha)
    : list_(list), element_(element), alpha_(alpha) {}

void UiPaint::AsShadow(Vector2 offset, Color color) {
  offset_ = offset;
  shadow_ = color;
}

void UiPaint::Plain() {
  offset_ = {0, 0};
  shadow_.reset();
}

DrawVertex UiPaint::ToScreen(const DrawVertex& v) const {
  const Vector3 p = element_.GetTransform().TransformPoint({v.position.x, v.position.y, 0});
  Color c = v.color;
  if (shadow_) c = {shadow_->r, shadow_->g, shadow_->b, shadow_->a * c.a};
  c.a *= alpha_;
  return {Vector2{p.x, p.y} + offset_, c, v.uv};
}

void UiPaint::Triangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                       const DrawVertex& c) {
  const DrawVertex sa = ToScreen(a), sb = ToScreen(b), sc = ToScreen(c);
  if (sa.color.a <= 0 && sb.color.a <= 0 && sc.color.a <= 0) return;
  list_.AddTriangle(texture, sa, sb, sc);
}

void UiPaint::Rect(const Texture* texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                   Color color) {
  if (max.x <= min.x || max.y <= min.y) return;
  const DrawVertex a{{min.x, min.y}, color, {uvMin.x, uvMin.y}};
  const DrawVertex b{{max.x, min.y}, color, {uvMax.x, uvMin.y}};
  const DrawVertex c{{max.x, max.y}, color, {uvMax.x, uvMax.y}};
  const DrawVertex d{{min.x, max.y}, color, {uvMin.x, uvMax.y}};
  Triangle(texture, a, b, c);
  Triangle(texture, a, c, d);
}

}  // namespace Velmora
