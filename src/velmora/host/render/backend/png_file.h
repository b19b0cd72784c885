#pragma once
// Saving a frame as a PNG file. Internal to the renderer's backend.
#include <string>

#include "velmora/host/render/frame_view.h"

namespace Velmora {

// Throws Fault with the reason when the file cannot be written.
void WritePngFile(const FrameView& frame, const std::string& path);

}  // namespace Velmora
