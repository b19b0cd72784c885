#pragma once
// The page's WebGL 2 context, on its canvas (the element with id "canvas"): made on first use and
// shared by the window and by headless drawing in the browser. Internal to host services.
#include <string>

#include "velmora/host/render/backend/gl_context.h"

namespace Velmora {

class WebGlContext : public GlContext {
 public:
  // Null when the browser gives no WebGL 2 context (`why` then says so).
  static WebGlContext* Get(std::string& why);

  bool MakeCurrent() override;
  bool HasWindow() const override { return shown_; }
  // The canvas's drawing buffer, in device pixels.
  void WindowSize(int& width, int& height) const override;
  // The browser shows the canvas once the frame's callback returns; nothing to swap.
  void Swap() override {}

  // The window shows what is drawn into the canvas's own framebuffer.
  void SetShown(bool shown) { shown_ = shown; }

 private:
  explicit WebGlContext(int handle) : handle_(handle) {}
  int handle_;
  bool shown_ = false;
};

}  // namespace Velmora
