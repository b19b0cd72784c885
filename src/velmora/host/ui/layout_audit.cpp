#include "velmora/host/ui/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/ui/canvas_list.h"
#include "velmora/host/ui/graphic.h"
#include "velmora/host/ui/interface_layout.h"
#include "velmora/host/ui/layout_exempt.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/safe_area.h"
#include "velmora/host/ui/text.h"
#include "velmora/host/ui/ui_paint.h"

namespace Velmora {
namespace {

// Below this alpha a shape counts as see-through.
constexpr float kSeeThrough = 0.02f;
// Pixels a rectangle may stand past an edge before it counts: rounding, not design.
constexpr float kEdgeSlack = 1;
constexpr const char* kFollowersName = "DynamicUiParent";

struct Box {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  bool Empty() const { return !(x0 <= x1 && y0 <= y1); }
  void Add(Vector2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  void Add(const Box& b) {
    if (b.Empty()) return;
    Add(Vector2{b.x0, b.y0});
    Add(Vector2{b.x1, b.y1});
  }
  bool Within(const Rect& r) const {
    return x0 >= r.x - kEdgeSlack && y0 >= r.y - kEdgeSlack && x1 <= r.XMax() + kEdgeSlack &&
           y1 <= r.YMax() + kEdgeSlack;
  }
  std::string Text() const {
    char text[96];
    std::snprintf(text, sizeof text, "x %.0f..%.0f, y %.0f..%.0f", x0, x1, y0, y1);
    return text;
  }
};

std::string RectText(const Rect& r) {
  Box b;
  b.Add(r.Min());
  b.Add(r.Max());
  return b.Text();
}

std::string Named(const Entity& e) { return "\"" + e.Path() + "\""; }

// The part of a textured rectangle whose texels are not see-through: a label's glyphs without the
// room its line keeps above and below them, a sprite without its empty border. `corners` are the
// rectangle's six vertices (two triangles) as painted.
Box OpaquePart(const Texture& texture, const DrawVertex* corners) {
  Box quad, uv;
  for (int i = 0; i < 6; ++i) {
    quad.Add(corners[i].position);
    uv.Add(corners[i].uv);
  }
  const int w = texture.Width(), h = texture.Height();
  const auto& rgba = texture.TopDownRgba();
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return quad;
  // Texel rows and columns the rectangle shows (uv from the bottom-left, rows from the top).
  const int c0 = std::clamp(static_cast<int>(std::floor(uv.x0 * w)), 0, w - 1);
  const int c1 = std::clamp(static_cast<int>(std::ceil(uv.x1 * w)) - 1, 0, w - 1);
  const int r0 = std::clamp(static_cast<int>(std::floor((1 - uv.y1) * h)), 0, h - 1);
  const int r1 = std::clamp(static_cast<int>(std::ceil((1 - uv.y0) * h)) - 1, 0, h - 1);
  Box texels;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      if (rgba[(static_cast<size_t>(r) * w + c) * 4 + 3] > 8) texels.Add(Vector2(c, r));
    }
  }
  if (texels.Empty()) return {};
  // Back to the rectangle's pixels, the texture's rows running down from its top.
  const auto along = [](float from, float to, float part) { return from + (to - from) * part; };
  const float u0 = (texels.x0 / w - uv.x0) / std::max(1e-6f, uv.x1 - uv.x0);
  const float u1 = ((texels.x1 + 1) / w - uv.x0) / std::max(1e-6f, uv.x1 - uv.x0);
  const float v1 = (1 - texels.y0 / h - uv.y0) / std::max(1e-6f, uv.y1 - uv.y0);
  const float v0 = (1 - (texels.y1 + 1) / h - uv.y0) / std::max(1e-6f, uv.y1 - uv.y0);
  Box opaque;
  opaque.Add(Vector2{along(quad.x0, quad.x1, u0), along(quad.y0, quad.y1, v0)});
  opaque.Add(Vector2{along(quad.x0, quad.x1, u1), along(quad.y0, quad.y1, v1)});
  return opaque;
}

// What the element itself shows on the screen: its graphics' shapes that are not see-through, and
// the rectangle of a raycast target, which a finger hits even where nothing is drawn.
Box OwnInk(const Entity& e, DrawList& scratch) {
  Box ink;
  const GroupEffect group = GroupEffectOn(e);
  for (size_t i = 0; i < e.ComponentCount(); ++i) {
    const auto* g = dynamic_cast<const Graphic*>(&e.ComponentAt(i));
    if (!g || !g->IsActiveAndEnabled()) continue;
    if (g->raycastTarget && group.blocksRaycasts && group.interactable) {
      for (const Vector2& corner : ElementQuad(e).corners) ink.Add(corner);
    }
    if (group.alpha <= kSeeThrough) continue;
    scratch.Clear();
    UiPaint paint(scratch, e, group.alpha);
    g->Paint(paint);
    const auto& vertices = scratch.Vertices();
    const auto& batches = scratch.Batches();
    if (batches.size() == 1 && batches[0].texture && batches[0].count == 6 &&
        vertices.size() == 6 && vertices[0].color.a > kSeeThrough) {
      ink.Add(OpaquePart(*batches[0].texture, vertices.data()));  // one textured rectangle
      continue;
    }
    for (size_t t = 0; t + 3 <= vertices.size(); t += 3) {
      const bool seen = vertices[t].color.a > kSeeThrough ||
                        vertices[t + 1].color.a > kSeeThrough ||
                        vertices[t + 2].color.a > kSeeThrough;
      if (!seen) continue;
      for (size_t k = 0; k < 3; ++k) ink.Add(vertices[t + k].position);
    }
  }
  return ink;
}

// A window, the safe area, a full-screen backdrop, or a plain holder of other elements.
bool IsLayer(const Entity& e) {
  if (e.GetComponent<SafeArea>()) return true;
  const auto* rt = e.GetComponent<RectTransform>();
  if (!rt) {
    for (size_t i = 0; i < e.ComponentCount(); ++i) {
      if (dynamic_cast<const Graphic*>(&e.ComponentAt(i))) return false;
    }
    return true;
  }
  constexpr float kNear = 0.01f, kPixels = 4;
  return rt->anchored && rt->anchorMin.x <= kNear && rt->anchorMin.y <= kNear &&
         rt->anchorMax.x >= 1 - kNear && rt->anchorMax.y >= 1 - kNear &&
         std::abs(rt->size.x) <= kPixels && std::abs(rt->size.y) <= kPixels;
}

class Audit {
 public:
  Audit(World& world, const LayoutCheck& check) : world_(world), check_(check) {
    const Screen& screen = world.GetService<Screen>();
    screen_ = {0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    safe_ = screen.SafeArea();
    size_ = std::to_string(screen.Width()) + " x " + std::to_string(screen.Height());
  }

  std::vector<std::string> Run() {
    if (auto* layout = world_.FindService<InterfaceLayout>()) layout->LayOut();
    if (const CanvasList* canvases = world_.FindService<CanvasList>()) {
      canvases->ForEachCanvas([this](Canvas& canvas) { Walk(canvas.GetEntity(), -1); });
    }
    for (size_t a = 0; a < blocks_.size(); ++a) {
      const Block& block = blocks_[a];
      if (!block.ink.Within(safe_)) {
        problems_.push_back(Named(*block.entity) + " leaves the safe area: its ink spans " +
                            block.ink.Text() + ", the safe area " + RectText(safe_) + " of " +
                            size_);
      }
      for (size_t b = a + 1; b < blocks_.size(); ++b) Overlap(block, blocks_[b]);
    }
    return std::move(problems_);
  }

 private:
  struct Block {
    const Entity* entity;
    Box ink;
  };

  // `block` is the index of the block the element belongs to, or -1 under a layer.
  void Walk(const Entity& parent, int block) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      const Entity& child = parent.Child(i);
      if (!child.ActiveInHierarchy() || child.Name() == kFollowersName ||
          child.GetComponent<LayoutExempt>()) {
        continue;
      }
      const Box ink = OwnInk(child, scratch_);
      Check(child, ink);
      int under = block;
      if (block < 0 && !IsLayer(child)) {
        blocks_.push_back({&child, {}});
        under = static_cast<int>(blocks_.size()) - 1;
      }
      if (under >= 0) blocks_[static_cast<size_t>(under)].ink.Add(ink);
      Walk(child, under);
    }
  }

  void Check(const Entity& e, const Box& ink) {
    if (!ink.Empty() && !ink.Within(screen_)) {
      problems_.push_back(Named(e) + " is cut off by the screen's edge: its ink spans " +
                          ink.Text() + " of " + size_);
    }
    CheckTextFits(e);
    if (check_.minTextPixels <= 0 || ink.Empty()) return;
    const Text* text = e.GetComponent<Text>();
    if (!text || !text->IsActiveAndEnabled() || text->text.empty()) return;
    const float pixels =
        static_cast<float>(text->fontSize) * std::abs(e.GetTransform().LossyScale().y);
    if (pixels + 0.5f < check_.minTextPixels) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.1f", pixels);
      problems_.push_back(Named(e) + " draws its text " + shown + " pixels high, below " +
                          std::to_string(static_cast<int>(check_.minTextPixels)) + " at " + size_);
    }
  }

  // A label whose lines do not all fit its rectangle loses the ones below (all of them when not
  // one fits): text made bigger without a bigger box vanishes.
  void CheckTextFits(const Entity& e) {
    const Text* text = e.GetComponent<Text>();
    if (!text || !text->IsActiveAndEnabled() || text->text.empty() || text->fontSize <= 0 ||
        text->verticalOverflow != VerticalWrapMode::Truncate) {
      return;
    }
    Vector2 min, max;
    ElementLocalRect(e, min, max);
    const Font& font = text->UsedFont();
    const int wrap = text->horizontalOverflow == HorizontalWrapMode::Wrap
                         ? std::max(1, static_cast<int>(std::floor(max.x - min.x)))
                         : 0;
    const auto rendered = font.Render(text->text, text->fontSize, wrap, TextHorizontal::Left);
    const float line = static_cast<float>(std::max(1, font.LineHeight(text->fontSize)));
    const int lines = static_cast<int>(std::lround(rendered->Height() / line));
    const int shown = std::min(lines, static_cast<int>(std::floor((max.y - min.y) / line)));
    if (shown >= lines) return;
    char room[96];
    std::snprintf(room, sizeof room, "%d of its %d line(s) fit its %.0f pixels of height",
                  std::max(0, shown), lines, max.y - min.y);
    problems_.push_back(Named(e) + " cuts its text off: " + room);
  }

  void Overlap(const Block& a, const Block& b) {
    if (a.ink.Empty() || b.ink.Empty()) return;
    const float w = std::min(a.ink.x1, b.ink.x1) - std::max(a.ink.x0, b.ink.x0);
    const float h = std::min(a.ink.y1, b.ink.y1) - std::max(a.ink.y0, b.ink.y0);
    if (w <= check_.overlapPixels || h <= check_.overlapPixels) return;
    char by[64];
    std::snprintf(by, sizeof by, "%.0f x %.0f pixels", w, h);
    problems_.push_back(Named(*a.entity) + " and " + Named(*b.entity) + " overlap by " + by +
                        " at " + size_ + " (" + a.ink.Text() + " and " + b.ink.Text() + ")");
  }

  World& world_;
  const LayoutCheck& check_;
  Rect screen_, safe_;
  std::string size_;
  std::vector<Block> blocks_;
  std::vector<std::string> problems_;
  DrawList scratch_;
};

}  // namespace

std::vector<std::string> FindLayoutProblems(World& world, const LayoutCheck& check) {
  return Audit(world, check).Run();
}

}  // namespace Velmora
