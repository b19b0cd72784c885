#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "velmora/host/core/fault.h"
#include "velmora/host/render/backend/sdl_libraries.h"
#include "velmora/host/resources/backend/decode_files.h"
#include "velmora/host/resources/resource_files.h"

namespace Velmora::ResourceFiles {

std::shared_ptr<Texture> ReadPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) throw Fault("cannot read picture " + path + ": " + SdlLibraries::LastError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) throw Fault("cannot convert picture " + path + ": " + SdlLibraries::LastError());
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  auto texture = Texture::FromTopDownRgba(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return texture;
}

std::shared_ptr<AudioClip> ReadWav(const std::string& path, const std::string& name) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &length)) {
    throw Fault("cannot read sound " + path + ": " + SdlLibraries::LastError());
  }
  SDL_AudioStream* stream = SDL_NewAudioStream(format.format, format.channels, format.freq,
                                               AUDIO_F32SYS, format.channels, format.freq);
  if (!stream) {
    SDL_FreeWAV(buffer);
    throw Fault("cannot convert sound " + path + ": " + SdlLibraries::LastError());
  }
  SDL_AudioStreamPut(stream, buffer, static_cast<int>(length));
  SDL_AudioStreamFlush(stream);
  SDL_FreeWAV(buffer);
  std::vector<float> samples(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
  const int got =
      SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
  SDL_FreeAudioStream(stream);
  samples.resize(static_cast<size_t>(std::max(got, 0)) / sizeof(float));
  samples.resize(samples.size() - samples.size() % format.channels);
  return AudioClip::FromSamples(name, std::move(samples), format.channels, format.freq);
}

}  // namespace Velmora::ResourceFiles
