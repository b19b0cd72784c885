#pragma once
// The renderer service: at the end of every frame it draws the main camera's view of the world,
// then the interface on top, into the frame image. Headless the image stays in memory (tests read
// its pixels, the player saves screenshots); the windowed player shows it in the window.
//
// World drawing goes by sorting layer, then order in layer; within one layer and order a depth
// buffer decides what is in front, pixel by pixel, and see-through parts blend back to front, so
// 2D sprites, lit 3D meshes, lines and particles mix. Without a camera only the clear colour and
// the interface are drawn.
//
// Drawing goes through OpenGL: a window's context when the player gives one, else a headless
// context on Mesa's software rasteriser (EGL without a display). When no context can be made it
// falls back to SDL's software renderer, in painter's order. The log says which path draws.
#include <memory>
#include <string>
#include <vector>

#include "velmora/host/core/handle.h"
#include "velmora/host/render/draw_list.h"
#include "velmora/host/render/frame_damage.h"
#include "velmora/host/render/frame_view.h"
#include "velmora/host/render/world_pass.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

class RenderComponent;
class Light;
class FrameCanvas;
class GlContext;

class Renderer : public WorldService {
 public:
  explicit Renderer(World& world);
  ~Renderer() override;

  // After everything else at the end of the frame.
  int Priority() const override { return 1000; }
  void EndFrame() override;

  // Draws the world as it stands now (EndFrame does this every frame while drawing is on).
  void Draw();
  void SetDrawing(bool on) { drawing_ = on; }
  bool Drawing() const { return drawing_; }

  // The last frame drawn.
  FrameView Frame() const;
  // x right and y up from the bottom-left pixel, like screen points.
  Color PixelAt(int x, int y) const;
  // The last frame as a PNG file; throws Fault when nothing was drawn or the file cannot be made.
  void SaveScreenshot(const std::string& path) const;
  int64_t FramesDrawn() const { return framesDrawn_; }
  // Whether the last Draw changed the image (a frame like the one before is not drawn again, and
  // a window need not show it again).
  bool LastFrameChanged() const { return lastFrameChanged_; }
  // What was drawn last, in order (benchmarks draw it again by other means).
  const DrawList& LastDrawList() const { return list_; }

  // Draw with the software fallback from now on, whatever OpenGL offers (tests of that path).
  void UseSoftwareDrawing();
  // Draw in this window's OpenGL context from now on (the window outlives the renderer).
  void UseWindowContext(GlContext& context);
  // Shows the last frame in the window context's window; false when the frame is not drawn in
  // that context (the window then shows Frame() itself).
  bool PresentToWindow();
  // "OpenGL (<device>, <version>)" or "software"; makes the canvas when none exists yet.
  std::string DrawingPath();
  size_t LastTriangleCount() const { return lastTriangles_; }

  // Shown where no camera draws.
  Color clearColor = Color::Black();
  // The share of a lit surface's colour it keeps facing away from the light.
  float ambient = 0.35f;
  // The interface's canvases over the world; a tool's view (the scene editor's) may leave them out.
  bool drawInterface = true;

  // Drawing over the world, in screen pixels; passes run by ascending order. Modules register
  // theirs once at start-up (the interface does).
  using OverlayPass = void (*)(World& world, DrawList& list, int width, int height);
  static void AddOverlayPass(int order, OverlayPass pass);

  // Render components and lights add themselves while enabled.
  void Add(RenderComponent& component);
  void Remove(RenderComponent& component);
  void Add(Light& light);
  void Remove(Light& light);

 private:
  FrameCanvas& Canvas();

  std::unique_ptr<FrameCanvas> canvas_;
  GlContext* windowContext_ = nullptr;
  bool software_ = false;
  std::vector<Handle<RenderComponent>> components_;
  std::vector<Handle<Light>> lights_;
  DrawList list_;
  FrameDamage damage_;
  bool lastFrameChanged_ = false;
  WorldPass::Storage passStorage_;
  bool drawing_ = true;
  int64_t framesDrawn_ = 0;
  size_t lastTriangles_ = 0;
};

}  // namespace Velmora
