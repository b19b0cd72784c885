#include <SDL.h>
#include <SDL_image.h>

#include "velmora/host/core/fault.h"
#include "velmora/host/render/backend/png_file.h"
#include "velmora/host/render/backend/sdl_libraries.h"

namespace Velmora {

void WritePngFile(const FrameView& frame, const std::string& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba), frame.width,
                                         frame.height, 32, frame.pitch, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw Fault("cannot write screenshot " + path + ": " + SdlLibraries::LastError());
  const int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) {
    throw Fault("cannot write screenshot " + path + ": " + SdlLibraries::LastError());
  }
}

}  // namespace Velmora
