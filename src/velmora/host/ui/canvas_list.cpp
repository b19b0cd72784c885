/*
 * Holds handles to the enabled canvases and walks their elements from back to front. Order filters
 * and sorts the canvases for each walk, and Walk then goes down each tree, parents before
 * children, handing the combined group effect along.
 */
#include "velmora/host/ui/canvas_list.h"

#include <algorithm>

#include "velmora/host/scene/entity.h"

namespace Velmora {

CanvasList::CanvasList(World& world) : WorldService(world) {}

void CanvasList::Add(Canvas& canvas) {
  const Handle<Canvas> h(canvas);
  if (std::find(canvases_.begin(), canvases_.end(), h) == canvases_.end()) canvases_.push_back(h);
}

void CanvasList::Remove(Canvas& canvas) { std::erase(canvases_, Handle<Canvas>(canvas)); }

std::vector<Canvas*> CanvasList::BackToFront() const {
  std::vector<Canvas*> out;
  Order(out);
  return out;
}

void CanvasList::Order(std::vector<Canvas*>& out) const {
  out.clear();
  for (const auto& h : canvases_) {
    Canvas* c = h.TryGet();
    if (!c || !c->IsActiveAndEnabled()) continue;
    const Entity* parent = c->GetEntity().Parent();
    // The search starts at the parent, so a canvas does not find itself.
    const bool nested = parent && parent->GetComponentInParent<Canvas>();
    if (!nested) out.push_back(c);
  }
  // Stable insertion sort: a handful of canvases, and no scratch buffer as std::stable_sort takes.
  for (size_t i = 1; i < out.size(); ++i) {
    Canvas* c = out[i];
    size_t j = i;
    // Strictly greater, so canvases with equal sortingOrder keep the order they were added in.
    for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

namespace {

void Walk(Entity& e, GroupEffect inherited,
          const std::function<void(Entity&, const GroupEffect&)>& visit) {
  // An inactive entity hides its whole subtree.
  if (!e.ActiveSelf()) return;
  for (size_t i = 0; i < e.ComponentCount(); ++i) {
    const auto* g = dynamic_cast<const CanvasGroup*>(&e.ComponentAt(i));
    if (!g || !g->Enabled()) continue;
    // The effect is a copy per call, so siblings do not affect each other; 0.5 inside 0.5 gives
    // 0.25.
    inherited.alpha *= g->alpha;
    inherited.interactable = inherited.interactable && g->interactable;
    inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts;
  }
  visit(e, inherited);
  for (size_t i = 0; i < e.ChildCount(); ++i) Walk(e.Child(i), inherited, visit);
}

}  // namespace

void CanvasList::ForEachCanvas(const std::function<void(Canvas&)>& visit) const {
  std::vector<Canvas*> order = walking_ > 0 ? std::vector<Canvas*>() : std::move(walkOrder_);
  Order(order);
  ++walking_;
  try {
    for (Canvas* c : order) visit(*c);
  } catch (...) {
    // Left raised, the count would make every later walk build its own list.
    --walking_;
    throw;
  }
  if (--walking_ == 0) walkOrder_ = std::move(order);
}

void CanvasList::ForEachElement(
    const std::function<void(Entity&, const GroupEffect&)>& visit) const {
  std::vector<Canvas*> order = walking_ > 0 ? std::vector<Canvas*>() : std::move(walkOrder_);
  Order(order);
  ++walking_;
  try {
    for (Canvas* c : order) Walk(c->GetEntity(), GroupEffect{}, visit);
  } catch (...) {
    --walking_;
    throw;
  }
  // The outermost walk alone hands its list back for reuse.
  if (--walking_ == 0) walkOrder_ = std::move(order);
}

}  // namespace Velmora
