/*
 * Converts clips to the sound device's format and plays them on SDL_mixer channels. Play opens the
 * device on first use, finds or builds the converted chunk for the clip and pitch, starts it on a
 * channel and returns a voice. SetVolume and Stop take that voice and do nothing unless its
 * channel is still playing the same chunk. The chunks are kept with the clip, so playing it again
 * at the same pitch skips the conversion.
 */
#include "velmora/host/audio/backend/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmora {

struct AudioClip::MixerData::Chunk {
  std::vector<uint8_t> bytes;  // must outlive the Mix_Chunk, which does not own it
  Mix_Chunk* chunk = nullptr;
};

AudioClip::MixerData::MixerData() = default;

AudioClip::MixerData::~MixerData() {
  // Passing -1 changes nothing and returns the current number of channels.
  const int channels = MixerDevice::Instance().IsOpen() ? Mix_AllocateChannels(-1) : 0;
  for (auto& [pitch, c] : byPitch) {
    for (int ch = 0; ch < channels; ++ch) {
      if (Mix_GetChunk(ch) == c->chunk && Mix_Playing(ch)) Mix_HaltChannel(ch);
    }
    Mix_FreeChunk(c->chunk);
  }
}

namespace {

constexpr int kChannels = 64;

void CloseAtExit() { MixerDevice::Instance().Close(); }

}  // namespace

void MixerDevice::Close() {
  if (!open_) return;
  // Cleared first and never set again, since tried_ stays true: later calls find the device closed
  // and leave SDL_mixer's channels alone.
  open_ = false;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerDevice& MixerDevice::Instance() {
  static MixerDevice device;
  return device;
}

bool MixerDevice::Open() {
  if (tried_) return open_;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // The device may settle on other values than the ones asked for, and Play has to convert to what
  // it really uses.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  open_ = true;
  std::atexit(CloseAtExit);
  return true;
}

MixerVoice MixerDevice::Play(const AudioClip& clip, float pitch, bool loop, float volume) {
  // Written as a negation so that a NaN pitch is turned away too.
  if (!Open() || clip.FrameCount() == 0 || !(pitch > 0)) return {};
  // Pitches that round to the same hundredth share one chunk: 1.496 and 1.5 both give key 150.
  const int key = static_cast<int>(std::lround(pitch * 100.f));
  auto& slot = clip.Mixer().byPitch[key];
  if (!slot) {
    // Playing at pitch p is playing the samples as if they had been recorded at p times the rate.
    const int sourceRate =
        std::max(1, static_cast<int>(std::lround(clip.Frequency() * key / 100.0)));
    // For a 44100 Hz clip at key 150 the source rate is 66150, so the converted sound lasts two
    // thirds as long.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), sourceRate, format_,
                           static_cast<Uint8>(channels_), frequency_);
    if (!stream) return {};
    auto chunk = std::make_unique<AudioClip::MixerData::Chunk>();
    SDL_AudioStreamPut(stream, clip.Samples().data(),
                       static_cast<int>(clip.Samples().size() * sizeof(float)));
    // Releases what the resampler still holds back; without it the end of the clip could be
    // missing.
    SDL_AudioStreamFlush(stream);
    chunk->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    const int got =
        SDL_AudioStreamGet(stream, chunk->bytes.data(), static_cast<int>(chunk->bytes.size()));
    SDL_FreeAudioStream(stream);
    chunk->bytes.resize(static_cast<size_t>(std::max(got, 0)));
    if (chunk->bytes.empty()) return {};
    chunk->chunk = Mix_QuickLoad_RAW(chunk->bytes.data(), static_cast<Uint32>(chunk->bytes.size()));
    if (!chunk->chunk) return {};
    slot = std::move(chunk);
  }
  int channel = Mix_PlayChannel(-1, slot->chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel busy: make room rather than drop the sound.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
    channel = Mix_PlayChannel(-1, slot->chunk, loop ? -1 : 0);
  }
  if (channel < 0) return {};
  MixerVoice voice{channel, slot->chunk};
  // A channel keeps the volume of its previous sound, so each start sets it. This must follow
  // Mix_PlayChannel, as SetVolume ignores a voice that is not sounding.
  SetVolume(voice, volume);
  return voice;
}

void MixerDevice::SetVolume(const MixerVoice& voice, float volume) {
  if (!IsSounding(voice)) return;
  const float v = std::clamp(volume, 0.f, 1.f);
  Mix_Volume(voice.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void MixerDevice::Stop(const MixerVoice& voice) {
  if (IsSounding(voice)) Mix_HaltChannel(voice.channel);
}

bool MixerDevice::IsSounding(const MixerVoice& voice) const {
  return open_ && voice.IsSet() && Mix_GetChunk(voice.channel) == voice.chunk &&
         Mix_Playing(voice.channel);
}

}  // namespace Velmora
