/*
 * Builds popup panels and animates them by scale alone. A caller runs Build, which leaves the
 * panel at scale 0, then GrowIn, and calls PlaceOver as often as the world point moves on the
 * screen. ShrinkAway ends the panel's life, so callers keep a Handle to it rather than a
 * reference.
 */
#include "velmora/ui/windows/popup_panel.h"

#include "velmora/core/timing/wait.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/text.h"

namespace Velmora::Popup {

Entity& CanvasRoot(World& world) {
  Entity* canvas = world.Find(kCanvasName);
  if (!canvas) throw MissingReference(kCanvasName);
  return *canvas;
}

Entity& PopupParent(World& world) {
  Entity* parent = CanvasRoot(world).FindChild(kPopupParentName);
  if (!parent) throw MissingReference(std::string(kCanvasName) + "/" + kPopupParentName);
  return *parent;
}

Entity& Build(Entity& parent, const std::string& name, const PopupLook& look) {
  Entity& panel = parent.GetWorld().CreateEntity(name, &parent);
  // Zero scale hides the panel, caption included, until GrowIn raises it.
  panel.GetTransform().SetLocalScale({0, 0, 0});
  panel.AddComponent<RectTransform>().SetSize(look.size);
  Image& image = panel.AddComponent<Image>();
  image.sprite = look.sprite;
  image.color = look.color;
  image.type = ImageType::Sliced;

  Entity& caption = parent.GetWorld().CreateEntity("Text", &panel);
  // The caption's own scale stays 1, so it grows and shrinks with its parent.
  caption.GetTransform().SetLocalScale({1, 1, 1});
  caption.AddComponent<RectTransform>().SetSize(look.size);
  Text& label = caption.AddComponent<Text>();
  label.text = look.text;
  label.font = look.font;
  label.fontSize = look.fontSize;
  label.color = look.fontColor;
  label.alignment = TextAnchor::MiddleCenter;
  // The caption covers the whole panel, so it must let the pointer through to the picture behind
  // it.
  label.raycastTarget = false;
  return panel;
}

void GrowIn(Entity& panel) {
  Handle<Entity> target = panel;
  Wait grow(panel.GetWorld(), kGrowTime);
  grow.OnWaitAction().Add(
      [grow, target] {
        // The scale equals Tang() on all three axes: at 0.5 the panel has half its size.
        target->GetTransform().SetLocalScale(Vector3{0, 0, 0} +
                                             (Vector3{1, 1, 1} - Vector3{0, 0, 0}) * grow.Tang());
      },
      &panel);
}

void ShrinkAway(Entity& panel) {
  Handle<Entity> target = panel;
  Wait shrink(panel.GetWorld(), kGrowTime);
  shrink.OnWaitAction().Add(
      [shrink, target] {
        target->GetTransform().SetLocalScale(
            Math::Lerp(Vector3{1, 1, 1}, Vector3{0, 0, 0}, shrink.Tang()));
      },
      &panel);
  // Destruction waits for the time-out, so the panel exists for the whole shrink and PlaceOver can
  // still move it.
  shrink.OnTimeOutAction().Add([target] { target->GetWorld().Destroy(*target); }, &panel);
}

void PlaceOver(Entity& panel, Vector3 worldPoint) {
  Camera* camera = Camera::Main(panel.GetWorld());
  if (!camera) throw MissingReference("main camera");
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  // Only the screen x and y are kept; the depth from the projection is replaced by 0.
  panel.GetTransform().SetPosition({screen.x, screen.y, 0});
}

}  // namespace Velmora::Popup
