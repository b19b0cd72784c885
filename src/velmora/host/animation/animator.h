#pragma once
// Plays an AnimatorController on its entity. Play and CrossFade are requests: they take effect at
// the next animation update of the frame (after the frame hooks and routines), so a query made in
// the same frame still sees the old state. A state that takes effect starts at normalised time 0
// in that update and advances from the next. On every state the normalised time keeps growing past
// 1 (its whole part counts the play-throughs, its fraction is the phase), so phase rules read a
// one-shot clip like a looping one; a one-shot clip only holds its last pose (CurrentClipTime) and
// raises its events once. Playing the state already current starts it again. Cross-fade durations
// are in seconds; during a fade the new state is already the current one and the old one only fades
// out (PreviousStateName, FadeWeight). Clip events call the named operation on the enabled
// components of this entity. Clips that carry curves or sprite lists move this entity's children
// at every update (see ClipPose), the fading state blended in by its share. Switching the animator
// on starts every layer again in its default state.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "velmora/host/animation/animator_controller.h"
#include "velmora/host/animation/clip_pose.h"
#include "velmora/host/core/handle.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class Animator : public Component {
  VELMORA_OBJECT(Animator, Component)

 public:
  std::shared_ptr<AnimatorController> _Controller;
  float _Speed = 1;
  static void Describe(TypeBuilder<Animator>& t);

  // A state the layer does not have logs a warning and changes nothing.
  void Play(const std::string& state, int layer = 0);
  void CrossFade(const std::string& state, float duration, int layer = 0);

  // Queries about a layer that does not exist (or without a controller) answer "", false and 0.
  bool IsInState(const std::string& state, int layer = 0) const;
  const std::string& CurrentStateName(int layer = 0) const;
  const std::string& CurrentClipName(int layer = 0) const;
  float NormalizedTime(int layer = 0) const;
  // The current state's normalised time before the latest update (equal to NormalizedTime in the
  // update it took effect): a rule read once a frame sees what passed between two frames.
  float NormalizedTimeBefore(int layer = 0) const;
  // Seconds into the current play-through of the current clip; a finished one-shot clip stays at
  // its length.
  float CurrentClipTime(int layer = 0) const;
  // The states whose clips play on a layer: the current one and, during a fade, the one fading
  // out; none where there is none.
  const AnimatorState* CurrentStateData(int layer = 0) const;
  const AnimatorState* PreviousStateData(int layer = 0) const;
  // The state fading out, "" when no fade runs; FadeWeight is the current state's share, 0..1.
  const std::string& PreviousStateName(int layer = 0) const;
  float FadeWeight(int layer = 0) const;
  bool HasState(const std::string& state, int layer = 0) const;
  int LayerCount() const;

  // A name the controller has no parameter for logs one warning (a read gives 0).
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // One animation update; the Animators service calls it.
  void Advance(float delta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Layer {
    int state = -1;
    double time = 0;        // normalised
    double timeBefore = 0;  // the time before the latest update
    bool entered = false;   // its first update (time 0, events at 0) has run
    int previous = -1;
    double previousTime = 0;
    float fadeDuration = 0;
    float fadeElapsed = 0;
    struct Request {
      int state;
      float duration;
    };
    std::optional<Request> pending;
  };
  // Points into the controller, which Advance keeps alive while the events run.
  struct Firing {
    double at;
    const std::string* operation;
    const std::string* argument;
  };

  void EnsureBuilt() const;
  void Restart() const;
  const Layer* LayerAt(int layer) const;
  const AnimatorState* StateOf(int layer, int state) const;
  void Request(const std::string& state, float duration, int layer);
  void AdvanceLayer(int index, float delta, std::vector<Firing>& firings);
  void Fire(const Firing& firing);
  void WarnOnce(const std::string& key, const std::string& text) const;

  // Rebuilt whenever the controller changes, so the queries may rebuild too.
  mutable std::vector<Layer> layers_;
  mutable const AnimatorController* builtFor_ = nullptr;
  mutable std::map<std::string, float> parameters_;
  mutable std::set<std::string> warned_;
  mutable ClipPose pose_;
  // Kept between updates so firing events allocates nothing once they have held their most.
  std::vector<Firing> firings_;
  std::vector<Handle<Component>> receivers_;
};

}  // namespace Velmora
