/*
 * Plays the clips of audio sources through the shared mixer device and keeps its own clock for
 * each one. Start lists a source in playing_ and stores the mixer's voice in it, and Stop undoes
 * both. Each frame BeginFrame advances the clocks by unscaled time, ends or wraps finished sounds
 * and passes volume changes on. Whether a sound has ended is therefore decided by the clip's
 * length and the source's pitch, not by asking the mixer.
 */
#include "velmora/host/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "velmora/host/audio/backend/mixer.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

namespace {

float Audible(const AudioSource& s) { return s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f); }

}  // namespace

MixerVoice Audio::VoiceOf(const AudioSource& s) {
  return MixerVoice{s.voiceChannel_, s.voiceChunk_};
}

Audio::Audio(World& world) : WorldService(world) {}

// The mixer is reached through a shared instance rather than owned here, so voices still sounding
// are stopped explicitly.
Audio::~Audio() {
  for (const auto& h : playing_) {
    if (AudioSource* s = h.TryGet()) {
      MixerDevice::Instance().Stop(VoiceOf(*s));
      s->playing_ = false;
    }
  }
}

void Audio::Start(AudioSource& source) {
  // Comes before the checks, so starting a source with no clip or a disabled one still silences
  // what it was playing. It also keeps a source from being listed twice.
  Stop(source);
  if (!source.clip || !source.IsActiveAndEnabled()) return;
  source.playing_ = true;
  source.time_ = 0;
  playing_.push_back(Handle<AudioSource>(source));
  const MixerVoice voice =
      MixerDevice::Instance().Play(*source.clip, source.pitch, source.loop, Audible(source));
  source.voiceChannel_ = voice.channel;
  source.voiceChunk_ = voice.chunk;
  source.voiceVolume_ = Audible(source);
}

void Audio::Stop(AudioSource& source) {
  MixerDevice::Instance().Stop(VoiceOf(source));
  source.voiceChannel_ = -1;
  source.voiceChunk_ = nullptr;
  source.playing_ = false;
  std::erase_if(playing_, [&](const Handle<AudioSource>& h) { return h.Id() == source.Id(); });
}

// Compares with the volume last sent, so the mixer is called only on a change. Muting counts as
// volume 0, and the clock keeps running meanwhile.
void Audio::SyncVolume(AudioSource& source) {
  const float v = Audible(source);
  if (v == source.voiceVolume_) return;
  source.voiceVolume_ = v;
  MixerDevice::Instance().SetVolume(VoiceOf(source), v);
}

void Audio::BeginFrame() {
  const float delta = GetWorld().GetTime().UnscaledDeltaTime();
  // Compacted in place: the sources still playing move to the front, with no list made per frame.
  size_t still = 0;
  for (size_t i = 0; i < playing_.size(); ++i) {
    const Handle<AudioSource> h = playing_[i];
    AudioSource* s = h.TryGet();
    // Drops sources that were destroyed or are no longer playing, simply by not copying them
    // forward.
    if (!s || !s->playing_) continue;
    const float length = s->clip ? s->clip->Length() : 0.f;
    // A negative pitch counts as 0 and leaves the clock standing.
    s->time_ += delta * std::max(s->pitch, 0.f);
    if (s->time_ >= length) {
      if (s->loop && length > 0) {
        // Keeps the overshoot: a 2 second loop that reaches 2.5 goes on at 0.5.
        s->time_ = std::fmod(s->time_, length);
      } else {
        // Ends the sound in place rather than through Stop, which would erase from playing_ while
        // this loop is compacting it.
        MixerDevice::Instance().Stop(VoiceOf(*s));
        s->playing_ = false;
        s->time_ = 0;
        s->voiceChannel_ = -1;
        continue;
      }
    }
    SyncVolume(*s);
    playing_[still++] = h;
  }
  playing_.resize(still);
}

// Returns a snapshot with the volume as set on the source, before muting and clamping.
std::vector<PlayingSound> Audio::Playing() const {
  std::vector<PlayingSound> out;
  for (const auto& h : playing_) {
    if (AudioSource* s = h.TryGet(); s && s->playing_) {
      out.push_back({h, s->clip, s->time_, s->volume, s->pitch, s->loop});
    }
  }
  return out;
}

bool Audio::IsPlaying(const AudioClip& clip) const {
  for (const auto& h : playing_) {
    if (AudioSource* s = h.TryGet(); s && s->playing_ && s->clip.get() == &clip) return true;
  }
  return false;
}

bool Audio::DeviceOpen() const { return MixerDevice::Instance().IsOpen(); }

}  // namespace Velmora
