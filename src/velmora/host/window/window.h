#pragma once
// The windowed player's window: it shows the renderer's frames and feeds the window's events to
// the world. SDL stays in the .cpp. A window opened with Open has an OpenGL 3.3 context when the
// display offers one: the renderer then draws straight into it (see UseFor).
//
//   auto window = Window::Open("Velmora", 1280, 720);   // null when there is no display
//   FramePacer pacer(1.0 / 60);
//   bool waited = false;
//   while (!window->QuitRequested()) {
//     const double delta = pacer.StartFrame(waited);
//     window->PumpEvents(world);
//     world.Step(delta);
//     waited = window->Present(world.GetService<Renderer>());
//   }
#include <cstdint>
#include <memory>
#include <string>

namespace Velmora {

class World;
class Renderer;
class GlContext;

class Window {
 public:
  // True when a desktop display can be reached (not with SDL's dummy or offscreen video driver).
  static bool DisplayAvailable();
  // A window of the given size when a display exists, else null (play headless then).
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  // A hidden window on whatever video driver SDL has, the dummy one too: for tests.
  static std::unique_ptr<Window> OpenHidden(int width, int height);
  ~Window();
  Window(const Window&) = delete;
  struct Impl;
  Window& operator=(const Window&) = delete;

  // Takes every pending window event: input goes to the world's Input (the mouse also as a touch,
  // so touch controls work with a mouse), size changes to its Screen, and closing the window asks
  // to quit (Escape is the game's: see QuitQuestion). A resolution the game set is applied.
  void PumpEvents(World& world);
  bool QuitRequested() const { return quit_; }

  // Lets the renderer draw in this window's OpenGL context, when it has one.
  void UseFor(Renderer& renderer);
  bool HasGlContext() const;
  // Shows the last frame the renderer drew, scaled to the window, unless it is the frame already
  // shown. True when showing it waited for the display (vertical sync): the caller then need not
  // wait for the next frame's time itself.
  bool Present(Renderer& renderer);
  // True where the platform calls each frame at the display's rate (the browser's animation
  // frame): the player then keeps no pace of its own.
  bool PacedByDisplay() const;

  int Width() const;
  int Height() const;
  // SDL's number for the window, as its events carry it.
  uint32_t SdlWindowId() const;

 private:
  explicit Window(std::unique_ptr<Impl> impl);
  bool SwapWaited();
  std::unique_ptr<Impl> impl_;
  bool quit_ = false;
};

}  // namespace Velmora
