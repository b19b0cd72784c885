// The audio device in the browser: Web Audio plays the clips' samples. Each clip becomes one
// AudioBuffer, and a pitch is the playback rate, which speeds the sound up as the desktop's
// resampling does. Browsers start sound only after the user touches the page: until then voices
// run silent, and the model, which decides what plays, is not affected.
#include <emscripten.h>

#include <algorithm>

#include "velmora/host/audio/backend/mixer.h"

namespace Velmora {
namespace {

// The page side, in JavaScript.
// clang-format off
EM_JS(int, VelmoraAudioOpen, (), {
  const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
  if (!Context) return 0;
  if (!Module.velmoraAudio) {
    const context = new Context();
    Module.velmoraAudio = {context : context, buffers : new Map(), voices : new Map(), next : 1};
    const resume = function() {
      if (context.state !== "running") context.resume();
    };
    for (const type of["pointerdown", "touchstart", "keydown"]) {
      globalThis.addEventListener(type, resume, {capture : true});
    }
  }
  return 1;
});

EM_JS(int, VelmoraAudioBuffer, (const float* samples, int frames, int channels, int rate), {
  const audio = Module.velmoraAudio;
  const buffer = audio.context.createBuffer(channels, frames, rate);
  const interleaved = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
  for (let c = 0; c < channels; ++c) {
    const data = buffer.getChannelData(c);
    for (let i = 0; i < frames; ++i) data[i] = interleaved[i * channels + c];
  }
  const id = audio.next++;
  audio.buffers.set(id, buffer);
  return id;
});

EM_JS(void, VelmoraAudioFreeBuffer, (int id), {
  const audio = Module.velmoraAudio;
  audio.buffers.delete(id);
  // No destructuring here: emscripten's minifier (-O2 and up) drops the pattern and the page's
  // script no longer parses.
  audio.voices.forEach(function(v, voice) {
    if (v.buffer === id) {
      v.source.stop();
      audio.voices.delete(voice);
    }
  });
});

EM_JS(int, VelmoraAudioPlay, (int bufferId, float rate, int loop, float volume), {
  const audio = Module.velmoraAudio;
  const buffer = audio.buffers.get(bufferId);
  if (!buffer) return -1;
  const source = audio.context.createBufferSource();
  const gain = audio.context.createGain();
  source.buffer = buffer;
  source.playbackRate.value = rate;
  source.loop = loop != 0;
  gain.gain.value = volume;
  source.connect(gain);
  gain.connect(audio.context.destination);
  const id = audio.next++;
  audio.voices.set(id, {source : source, gain : gain, buffer : bufferId});
  source.onended = function() { audio.voices.delete(id); };
  source.start();
  return id;
});

EM_JS(void, VelmoraAudioSetVolume, (int voice, float volume), {
  const v = Module.velmoraAudio.voices.get(voice);
  if (v) v.gain.gain.value = volume;
});

EM_JS(void, VelmoraAudioStop, (int voice), {
  const audio = Module.velmoraAudio;
  const v = audio.voices.get(voice);
  if (!v) return;
  v.source.stop();
  audio.voices.delete(voice);
});

EM_JS(int, VelmoraAudioSounding, (int voice), { return Module.velmoraAudio.voices.has(voice); });
// clang-format on

// The one buffer of a clip, whatever the pitch: the rate is set per voice.
constexpr int kAnyPitch = 0;

}  // namespace

struct AudioClip::MixerData::Chunk {
  int buffer = 0;
};

AudioClip::MixerData::MixerData() = default;
AudioClip::MixerData::~MixerData() {
  if (!MixerDevice::Instance().IsOpen()) return;
  for (auto& [pitch, chunk] : byPitch) VelmoraAudioFreeBuffer(chunk->buffer);
}

void MixerDevice::Close() { open_ = false; }

MixerDevice& MixerDevice::Instance() {
  static MixerDevice device;
  return device;
}

bool MixerDevice::Open() {
  if (tried_) return open_;
  tried_ = true;
  open_ = VelmoraAudioOpen() != 0;
  return open_;
}

MixerVoice MixerDevice::Play(const AudioClip& clip, float pitch, bool loop, float volume) {
  if (!Open() || clip.FrameCount() == 0 || !(pitch > 0)) return {};
  auto& slot = clip.Mixer().byPitch[kAnyPitch];
  if (!slot) {
    slot = std::make_unique<AudioClip::MixerData::Chunk>();
    slot->buffer = VelmoraAudioBuffer(clip.Samples().data(), static_cast<int>(clip.FrameCount()),
                                      clip.Channels(), clip.Frequency());
  }
  const int voice =
      VelmoraAudioPlay(slot->buffer, pitch, loop ? 1 : 0, std::clamp(volume, 0.f, 1.f));
  if (voice < 0) return {};
  return {voice, slot.get()};
}

void MixerDevice::SetVolume(const MixerVoice& voice, float volume) {
  if (IsSounding(voice)) VelmoraAudioSetVolume(voice.channel, std::clamp(volume, 0.f, 1.f));
}

void MixerDevice::Stop(const MixerVoice& voice) {
  if (IsSounding(voice)) VelmoraAudioStop(voice.channel);
}

bool MixerDevice::IsSounding(const MixerVoice& voice) const {
  return open_ && voice.IsSet() && VelmoraAudioSounding(voice.channel) != 0;
}

}  // namespace Velmora
