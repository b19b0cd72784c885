// The browser build draws through WebGL 2 only: SDL's software renderer is not there.
#include "velmora/host/core/fault.h"
#include "velmora/host/render/backend/software_canvas.h"

namespace Velmora {

struct SoftwareCanvas::Impl {};

SoftwareCanvas::SoftwareCanvas() = default;
SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::Resize(int, int) {
  throw Fault("this browser gives no WebGL 2 context, and nothing else draws here");
}
int SoftwareCanvas::Width() const { return 0; }
int SoftwareCanvas::Height() const { return 0; }
bool SoftwareCanvas::LimitTo(const Rect&) { return false; }
void SoftwareCanvas::Clear(Color) {}
void SoftwareCanvas::Draw(const DrawList&) {}
void SoftwareCanvas::Finish() {}
FrameView SoftwareCanvas::View() const { return {}; }
void SoftwareCanvas::SavePng(const std::string& path) const {
  throw Fault("no frame has been drawn to save as " + path);
}

}  // namespace Velmora
