#pragma once
// The decoders behind ResourceFiles that a platform library provides (SDL_image and SDL's WAV
// reader on the desktop, stb_image and a reader of our own in the browser). Internal to resources/.
#include <memory>
#include <string>

#include "velmora/host/audio/audio_clip.h"

namespace Velmora::ResourceFiles {

// A WAV file's samples as floats, at the file's own rate and channel count.
std::shared_ptr<AudioClip> ReadWav(const std::string& path, const std::string& name);

}  // namespace Velmora::ResourceFiles
