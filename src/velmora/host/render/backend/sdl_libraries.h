#pragma once
// Process-wide start-up of the SDL libraries the renderer, text and audio use. Internal to host
// services: nothing outside their .cpp files includes SDL.
#include <string>

namespace Velmora::SdlLibraries {

// SDL_ttf ready for use; throws Fault when it cannot start.
void EnsureText();
// The last SDL error as text.
std::string LastError();

}  // namespace Velmora::SdlLibraries
