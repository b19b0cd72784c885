#pragma once
// The fallback picture a frame is drawn into when no OpenGL context can be made: an RGBA image in
// memory with SDL's software renderer on it, in painter's order (no depth buffer). A window only
// shows the finished image. Internal to the renderer.
#include <memory>
#include <string>

#include "velmora/host/render/backend/frame_canvas.h"

namespace Velmora {

class SoftwareCanvas : public FrameCanvas {
 public:
  SoftwareCanvas();
  ~SoftwareCanvas() override;
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  void Resize(int width, int height) override;
  int Width() const override;
  int Height() const override;

  bool LimitTo(const Rect& area) override;
  void Clear(Color color) override;
  void Draw(const DrawList& list) override;
  void Finish() override;

  FrameView View() const override;
  void SavePng(const std::string& path) const override;
  std::string Description() const override { return "software"; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Velmora
