#pragma once
// What the two popups share: building a panel (a nine-sliced picture with a centred caption) under
// an interface parent, growing it in, shrinking it away and keeping it over a world point.
#include <memory>
#include <string>

#include "velmora/host/render/font.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

struct PopupLook {
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  Vector2 size{0, 0};
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 14;
  Color fontColor = Color::Black();
};

namespace Popup {

inline constexpr float kGrowTime = 0.05f;
inline constexpr const char* kCanvasName = "Canvas";
inline constexpr const char* kPopupParentName = "PopupParent";

// The root entity "Canvas" (a missing reference when absent) and its child "PopupParent".
Entity& CanvasRoot(World& world);
Entity& PopupParent(World& world);

// A panel under `parent`, active, at scale 0 until its growth starts in the next frame; the caption
// is its first child.
Entity& Build(Entity& parent, const std::string& name, const PopupLook& look);
// From nothing to full size over kGrowTime.
void GrowIn(Entity& panel);
// From full size to nothing over kGrowTime, then the panel is destroyed.
void ShrinkAway(Entity& panel);
// Places the panel at the main camera's screen point of `worldPoint`.
void PlaceOver(Entity& panel, Vector3 worldPoint);

}  // namespace Popup
}  // namespace Velmora
