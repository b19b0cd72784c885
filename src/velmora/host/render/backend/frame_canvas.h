#pragma once
// What the renderer draws a frame into. Two kinds exist: OpenGL (on the graphics card in a window,
// or Mesa's software rasteriser headless) and SDL's software renderer, used when no OpenGL
// context can be made. Internal to the renderer.
#include <string>

#include "velmora/host/render/draw_list.h"
#include "velmora/host/render/frame_view.h"
#include "velmora/host/render/rect.h"

namespace Velmora {

class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;

  // Keeps the image when the size is unchanged. Throws Fault when the image cannot be made.
  virtual void Resize(int width, int height) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Keeps the next Clear and Draw inside `area` (pixels, y up), and the rest of the image as it
  // was, until Finish. False when this canvas can only draw the whole image.
  virtual bool LimitTo(const Rect& area) {
    (void)area;
    return false;
  }
  virtual void Clear(Color color) = 0;
  virtual void Draw(const DrawList& list) = 0;
  // Ends the frame: pending drawing lands in the image, unused textures are let go.
  virtual void Finish() = 0;

  // The pixels of the last frame, the top row first.
  virtual FrameView View() const = 0;
  // Throws Fault when the file cannot be written.
  virtual void SavePng(const std::string& path) const = 0;

  // Which path draws, for the log: "OpenGL (<renderer name>)" or "software".
  virtual std::string Description() const = 0;
};

}  // namespace Velmora
