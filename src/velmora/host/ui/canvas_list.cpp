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
  for (const auto& h : canvases_) {
    Canvas* c = h.TryGet();
    if (!c || !c->IsActiveAndEnabled()) continue;
    const Entity* parent = c->GetEntity().Parent();
    const bool nested = parent && parent->GetComponentInParent<Canvas>();
    if (!nested) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

namespace {

void Walk(Entity& e, GroupEffect inherited,
          const std::function<void(Entity&, const GroupEffect&)>& visit) {
  if (!e.ActiveSelf()) return;
  for (const CanvasGroup* g : e.GetComponents<CanvasGroup>()) {
    if (!g->Enabled()) continue;
    inherited.alpha *= g->alpha;
    inherited.interactable = inherited.interactable && g->interactable;
    inherited.blocksRaycasts = inherited.blocksRaycasts && g->blocksRaycasts;
  }
  visit(e, inherited);
  for (size_t i = 0; i < e.ChildCount(); ++i) Walk(e.Child(i), inherited, visit);
}

}  // namespace

void CanvasList::ForEachElement(
    const std::function<void(Entity&, const GroupEffect&)>& visit) const {
  for (Canvas* c : BackToFront()) Walk(c->GetEntity(), GroupEffect{}, visit);
}

}  // namespace Velmora
