/*
 * Starts SDL_ttf only while it is not yet initialised, and turns SDL's last error into text that
 * is never empty.
 */
#include "velmora/host/render/backend/sdl_libraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "velmora/host/core/fault.h"

namespace Velmora::SdlLibraries {

void EnsureText() {
  if (TTF_WasInit() > 0) return;
  if (TTF_Init() != 0) throw Fault("cannot start the font library: " + LastError());
}

std::string LastError() {
  const char* error = SDL_GetError();
  return error && *error ? error : "unknown error";
}

}  // namespace Velmora::SdlLibraries
