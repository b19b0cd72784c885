#pragma once
// The frame drawn through OpenGL 3.3 core: into a framebuffer object with a colour and a depth
// buffer, in a window's context (on the graphics card) or the headless one (Mesa's software
// rasteriser). Depth groups of the draw list are tested against the depth buffer; the interface
// is drawn over everything. The pixels are read back only when someone looks at them. Internal
// to the renderer.
#include <memory>
#include <string>

#include "velmora/host/render/backend/frame_canvas.h"

namespace Velmora {

class GlContext;

class GlCanvas : public FrameCanvas {
 public:
  // Throws Fault when the context cannot be used (its shaders do not build, say).
  explicit GlCanvas(GlContext& context);
  ~GlCanvas() override;
  GlCanvas(const GlCanvas&) = delete;
  GlCanvas& operator=(const GlCanvas&) = delete;

  void Resize(int width, int height) override;
  int Width() const override;
  int Height() const override;

  bool LimitTo(const Rect& area) override;
  void Clear(Color color) override;
  void Draw(const DrawList& list) override;
  void Finish() override;

  FrameView View() const override;
  void SavePng(const std::string& path) const override;
  std::string Description() const override;

  GlContext& Context() const;
  // Copies the last frame, scaled, into the context's window and shows it.
  void PresentToWindow();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Shows an image from memory in a window's context (a software-drawn frame in an OpenGL window).
void ShowImageInWindow(GlContext& context, const FrameView& image);

}  // namespace Velmora
