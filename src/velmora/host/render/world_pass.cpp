/*
 * Turns world triangles into screen triangles for one camera and hands them on in drawing order.
 * AddTriangle moves the corners into camera space, clips them at the near plane and projects them,
 * then queues one or two results through AddScreenTriangle. Finish sorts the queue, appends it to
 * the draw list and empties it, so it comes after all adding. The matrices, planes and axes are
 * copied at construction, so a camera that moves later does not change them.
 */
#include "velmora/host/render/world_pass.h"

#include <algorithm>

#include "velmora/host/camera/camera.h"
#include "velmora/host/scene/transform.h"

namespace Velmora {

Color SceneLight::Shade(Vector3 normal) const {
  // The light direction is negated because it points along the light's travel; a surface turned
  // away gives a negative product and is held at 0.
  const float diffuse = std::max(0.f, Math::Dot(normal, -direction)) * intensity;
  // With ambient 0.35, intensity 1 and a product of 0.5, k is 0.35 + 0.65 * 0.5 = 0.675. An
  // intensity above 1 can lift k past 1, so each channel is capped below.
  const float k = ambient + (1.f - ambient) * diffuse;
  return {std::min(1.f, color.r * k), std::min(1.f, color.g * k), std::min(1.f, color.b * k), 1.f};
}

WorldPass::WorldPass(const Camera& camera, int width, int height, SceneLight light)
    : camera_(camera),
      width_(width),
      height_(height),
      light_(light),
      view_(camera.ViewMatrix()),
      projection_(camera.ProjectionMatrix()),
      near_(camera._NearClipPlane),
      far_(camera._FarClipPlane) {
  const Transform& t = camera.GetTransform();
  cameraPosition_ = t.Position();
  cameraRight_ = t.Right();
  cameraUp_ = t.Up();
  cameraForward_ = t.Forward();
}

bool WorldPass::SeesLayer(int layer) const { return camera_.SeesLayer(layer); }

DrawVertex WorldPass::Project(const ViewVertex& v) const {
  const glm::vec4 clip = projection_ * glm::vec4(v.position, 1.f);
  // Guards the division. The result runs from -1 to 1 across the view, so x = 0.5 on a width of
  // 800 lands on pixel 600.
  const float w = clip.w != 0 ? clip.w : 1.f;
  const Vector2 ndc{clip.x / w, clip.y / w};
  return {{(ndc.x + 1.f) * 0.5f * static_cast<float>(width_),
           (ndc.y + 1.f) * 0.5f * static_cast<float>(height_)},
          v.color,
          v.uv};
}

bool WorldPass::ToScreen(Vector3 world, Vector2& screen, float& depth) const {
  const Vector3 view = Vector3(view_ * glm::vec4(world, 1.f));
  // Set even when the point is refused; screen is then left untouched.
  depth = view.z;
  if (view.z < near_) return false;
  screen = Project({view, Color::White(), {0, 0}}).position;
  return true;
}

namespace {

template <class V>
V Mix(const V& a, const V& b, float t) {
  return a + (b - a) * t;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

}  // namespace

void WorldPass::AddTriangle(const Texture* texture, const WorldVertex& a, const WorldVertex& b,
                            const WorldVertex& c, SortKey key, bool cullBack, float depth) {
  ViewVertex in[3];
  const WorldVertex* corners[3] = {&a, &b, &c};
  int inFront = 0, pastFar = 0;
  for (int i = 0; i < 3; ++i) {
    in[i] = {Vector3(view_ * glm::vec4(corners[i]->position, 1.f)), corners[i]->color,
             corners[i]->uv};
    inFront += in[i].position.z >= near_;
    pastFar += in[i].position.z > far_;
  }
  // A triangle that only partly passes the far plane is kept whole, as nothing clips it there.
  if (inFront == 0 || pastFar == 3) return;

  // Clip the triangle at the near plane: it becomes a polygon of up to four corners.
  ViewVertex polygon[4];
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const ViewVertex& p = in[i];
    const ViewVertex& q = in[(i + 1) % 3];
    const bool pIn = p.position.z >= near_, qIn = q.position.z >= near_;
    if (pIn) polygon[n++] = p;
    // Exactly one end is in front here, so the two z values differ and the division is sound. With
    // near 0.3, p at 0.1 and q at 0.5, t is 0.5. Walking the edges in order keeps the winding that
    // the area test needs.
    if (pIn != qIn) {
      const float t = (near_ - p.position.z) / (q.position.z - p.position.z);
      polygon[n++] = {Mix(p.position, q.position, t), Mix(p.color, q.color, t), Mix(p.uv, q.uv, t)};
    }
  }
  if (n < 3) return;

  DrawVertex projected[4];
  for (int i = 0; i < n; ++i) projected[i] = Project(polygon[i]);
  const Vector2 e1 = projected[1].position - projected[0].position;
  const Vector2 e2 = projected[2].position - projected[0].position;
  const float area = e1.x * e2.y - e1.y * e2.x;  // negative: clockwise on screen, the front
  if (cullBack && area >= 0) return;

  // Sorting by the farthest corner draws a large floor before what stands on it, where its
  // middle would often be nearer than their own corners.
  if (depth < 0) depth = std::max({in[0].position.z, in[1].position.z, in[2].position.z});
  AddScreenTriangle(texture, projected[0], projected[1], projected[2], key, depth);
  if (n == 4) AddScreenTriangle(texture, projected[0], projected[2], projected[3], key, depth);
}

void WorldPass::AddScreenTriangle(const Texture* texture, const DrawVertex& a, const DrawVertex& b,
                                  const DrawVertex& c, SortKey key, float depth) {
  // The queue's size before the push numbers the triangles in the order they were added.
  items_.push_back({key, depth, static_cast<uint32_t>(items_.size()), texture, {a, b, c}});
}

void WorldPass::Finish(DrawList& out) {
  std::sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) {
    if (x.key.layer != y.key.layer) return x.key.layer < y.key.layer;
    if (x.key.order != y.key.order) return x.key.order < y.key.order;
    // std::sort does not keep equal items in order, so the sequence settles ties and keeps both
    // halves of a clipped triangle together.
    if (x.depth != y.depth) return x.depth > y.depth;  // far first
    return x.sequence < y.sequence;
  });
  for (const Item& item : items_) out.AddTriangle(item.texture, item.v[0], item.v[1], item.v[2]);
  items_.clear();
}

}  // namespace Velmora
