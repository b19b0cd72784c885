#pragma once
// Plays one clip at a time on its entity. The audio model keeps its play time: it advances by the
// frame time times the pitch, and a clip that does not loop stops once its length has played.
#include <memory>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Audio;

class AudioSource : public Component {
  VELMORA_OBJECT(AudioSource, Component)

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // play speed; 2 plays twice as fast (and an octave up)
  bool loop = false;
  // Start the clip whenever the source is enabled, which includes when it is created.
  bool playOnAwake = true;
  bool mute = false;

  // Starts the clip from its beginning, cutting off what was playing. No clip: nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Seconds into the clip.
  float PlayTime() const { return time_; }

  static void Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute);
    t.Operation("Play", &AudioSource::Play).Operation("Stop", &AudioSource::Stop);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;
  bool playing_ = false;
  float time_ = 0;
  // What the device is playing for this source (see audio/backend).
  int voiceChannel_ = -1;
  const void* voiceChunk_ = nullptr;
  float voiceVolume_ = -1;
};

}  // namespace Velmora
