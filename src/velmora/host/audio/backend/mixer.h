#pragma once
// The SDL_mixer device behind the audio model. Internal to audio/: the model decides what plays and
// for how long; the device only makes it audible when a sound device exists.
#include <map>
#include <memory>
#include <vector>

#include "velmora/host/audio/audio_clip.h"

namespace Velmora {

// A clip converted to the device's format, once per pitch it was played at.
struct AudioClip::MixerData {
  struct Chunk;
  std::map<int, std::unique_ptr<Chunk>> byPitch;  // key: pitch in hundredths
  MixerData();
  ~MixerData();  // silences every channel still playing one of the chunks
};

// One sound on the device: which channel, and which chunk it was started with (a channel is
// reused once its sound ends, so both are needed to stop the right one).
struct MixerVoice {
  int channel = -1;
  const void* chunk = nullptr;
  bool IsSet() const { return channel >= 0; }
};

class MixerDevice {
 public:
  static MixerDevice& Instance();

  // Opens the device on first use; false when there is none (the model then runs silent).
  bool Open();
  bool IsOpen() const { return open_; }
  // At process exit, before static assets free their chunks: they must not touch the device then.
  void Close();

  MixerVoice Play(const AudioClip& clip, float pitch, bool loop, float volume);
  void SetVolume(const MixerVoice& voice, float volume);
  void Stop(const MixerVoice& voice);
  bool IsSounding(const MixerVoice& voice) const;

 private:
  bool tried_ = false;
  bool open_ = false;
  int frequency_ = 0;
  int channels_ = 0;
  unsigned short format_ = 0;
};

}  // namespace Velmora
