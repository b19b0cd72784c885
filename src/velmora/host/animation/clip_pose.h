#pragma once
// Puts the animated entity's children where the clips of an Animator's current states say: each
// layer samples its current state's curves at the layer's normalised time and, during a
// cross-fade, blends them with the fading state's by the fade weight. A value no state of a
// layer animates keeps what the layers below (or the child's own resting placement) give it.
// Sprite tracks switch a child's sprite; in a fade the state with the larger share shows.
// Internal to the Animator.
#include <string>
#include <vector>

#include "velmora/host/animation/animator_controller.h"
#include "velmora/host/core/handle.h"

namespace Velmora {

class Entity;
class Log;

class ClipPose {
 public:
  // Tracks for every child value the controller's clips animate; bad names are logged once.
  void Build(const AnimatorController* controller, const std::string& owner, Log& log);
  bool Empty() const { return children_.empty(); }

  // One pose: Begin, then every layer from the lowest, then End writes the children.
  void Begin(Entity& root, Log& log);
  // `previous` may be null; `weight` is the current state's share.
  void Blend(int layer, int current, double currentTime, int previous, double previousTime,
             float weight);
  void End();

 private:
  // Values of a child's placement, 9 per child: position x, y, z, rotation x, y, z (Euler
  // degrees), scale x, y, z.
  static constexpr int kChannels = 9;
  struct Child {
    std::string path;
    Handle<Entity> entity;
    bool warned = false;
    float rest[kChannels] = {};
    bool animates[3] = {};                            // position, rotation, scale have curves
    const std::shared_ptr<Sprite>* sprite = nullptr;  // chosen this pose; null: left alone
  };
  struct StateTracks {
    std::vector<int> curves;   // a value index per curve of the state, -1 for a bad one
    std::vector<int> sprites;  // a child index per sprite track, -1 for a bad one
  };

  int ChildIndex(const std::string& path);
  const AnimatorState& StateAt(int layer, int state) const;
  void Sample(int layer, int state, double phase, std::vector<float>& values) const;
  void ChooseSprites(int layer, int state, double phase);

  const AnimatorController* controller_ = nullptr;
  std::vector<Child> children_;
  std::vector<std::vector<StateTracks>> states_;  // [layer][state]
  std::vector<float> values_, fromValues_, toValues_;
  Log* log_ = nullptr;
  std::string owner_;
};

}  // namespace Velmora
