#pragma once
// Draws the debug views into the renderer's overlay list: text in a fixed-width font, panels and
// lines in screen pixels (y up from the bottom-left), and world points through the main camera.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "velmora/host/math/types.h"
#include "velmora/host/render/draw_list.h"
#include "velmora/host/render/font.h"

namespace Velmora {

class Camera;

// Rendered lines of text, kept from frame to frame so an unchanged line is not rasterised again.
// The textures stay alive until the next frame's views are drawn, as the draw list needs.
class TextCache {
 public:
  const Texture& Line(const std::string& text);
  int LineHeight() const;
  // Drops the lines not asked for since the last call.
  void EndFrame();

  static constexpr int kSize = 14;

 private:
  const Font& UsedFont();
  std::shared_ptr<Font> font_;
  std::map<std::string, std::shared_ptr<Texture>> lines_, used_;
};

class OverlayPainter {
 public:
  OverlayPainter(DrawList& list, TextCache& text, int width, int height, const Camera* camera);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int LineHeight() const { return text_.LineHeight(); }
  // Where the next panel down the left side starts, from the top (panels above move it down).
  float Top() const { return top_; }
  void SetTop(float top) { top_ = top; }
  // How much of the screen's bottom other views hold (the help line, reload messages).
  float Bottom() const { return bottom_; }
  void SetBottom(float bottom) { bottom_ = bottom; }

  // One line whose top-left corner is at (x, top), with y counted down from the top of the screen.
  // Returns its width.
  int Text(float x, float top, const std::string& line, Color color = Color::White());
  // A rectangle given from the top of the screen as well.
  void Panel(float x, float top, float width, float height, Color color);
  void Line(Vector2 a, Vector2 b, Color color, float thickness = 1.5f);
  void Triangle(Vector2 a, Vector2 b, Vector2 c, Color color);

  // A world point on the screen, or nothing behind the camera (or without one).
  std::optional<Vector2> OnScreen(Vector3 world) const;
  void WorldLine(Vector3 a, Vector3 b, Color color);

 private:
  DrawList& list_;
  TextCache& text_;
  int width_, height_;
  const Camera* camera_;
  float top_ = 0;
  float bottom_ = 0;
};

}  // namespace Velmora
