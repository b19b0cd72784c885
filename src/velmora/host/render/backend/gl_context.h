#pragma once
// An OpenGL 3.3 core context the renderer can draw with: a window's (made by SDL) or the headless
// one, which Mesa's software rasteriser runs through EGL without any display. Internal to host
// services: nothing outside their .cpp files includes OpenGL.
#include <memory>
#include <string>

namespace Velmora {

class GlContext {
 public:
  virtual ~GlContext() = default;
  // Makes this the calling thread's current context; false when that fails.
  virtual bool MakeCurrent() = 0;
  // Where drawing shows: the window's own framebuffer for a window, else none.
  virtual bool HasWindow() const { return false; }
  // A window's size in pixels, and showing the frame drawn into its framebuffer.
  virtual void WindowSize(int& width, int& height) const { width = height = 0; }
  virtual void Swap() {}
};

// The process's headless context, made on first use and shared by every renderer; null when this
// machine cannot make one (`why` then says why). VELMORA_RENDERER=software also gives null.
GlContext* HeadlessGlContext(std::string& why);

}  // namespace Velmora
