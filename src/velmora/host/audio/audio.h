#pragma once
// The audio service: which sources are playing, their play time, and mixing through the sound
// device when one opens. Play time follows the frames' unscaled time, never the wall clock, so a
// headless run plays exactly the same sounds for the same frames.
#include <memory>
#include <vector>

#include "velmora/host/audio/audio_source.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

struct MixerVoice;

struct PlayingSound {
  Handle<AudioSource> source;
  std::shared_ptr<AudioClip> clip;
  float time = 0;  // seconds into the clip
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

class Audio : public WorldService {
 public:
  explicit Audio(World& world);
  ~Audio() override;

  // Right after input, so that a sound started in a frame has played that frame's time when the
  // next frame's hooks look.
  int Priority() const override { return -90; }
  void BeginFrame() override;

  std::vector<PlayingSound> Playing() const;
  size_t PlayingCount() const { return playing_.size(); }
  bool IsPlaying(const AudioClip& clip) const;
  // Whether a sound device is mixing (false headless without a device: the model still runs).
  bool DeviceOpen() const;

 private:
  friend class AudioSource;
  void Start(AudioSource& source);
  void Stop(AudioSource& source);
  void SyncVolume(AudioSource& source);
  static MixerVoice VoiceOf(const AudioSource& source);

  std::vector<Handle<AudioSource>> playing_;
};

}  // namespace Velmora
