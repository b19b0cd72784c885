#pragma once
// The picture a frame is drawn into: an RGBA image in memory with SDL's software renderer on it.
// Windowed and headless play draw the same way; a window only shows the finished image. Internal
// to the renderer.
#include <memory>
#include <string>

#include "velmora/host/render/draw_list.h"
#include "velmora/host/render/frame_view.h"

namespace Velmora {

class SoftwareCanvas {
 public:
  SoftwareCanvas();
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // Keeps the image when the size is unchanged. Throws Fault when SDL cannot make it.
  void Resize(int width, int height);
  int Width() const;
  int Height() const;

  void Clear(Color color);
  void Draw(const DrawList& list);
  // Ends the frame: pending drawing lands in the image, unused textures are let go.
  void Finish();

  FrameView View() const;
  // Throws Fault when the file cannot be written.
  void SavePng(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Velmora
