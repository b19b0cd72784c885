/*
 * Turns the curves and sprite lists of a controller into placements and sprites on an entity's
 * children. Build resolves names once into indexes: one entry per distinct child path, and nine
 * consecutive floats per child in a shared value array. For each pose, Begin fills that array with
 * resting values, Blend lays one layer's states over it, and End writes the result out. Because
 * each Blend starts from what the previous one left in the array, layers have to be passed from
 * the lowest up.
 */
#include "velmora/host/animation/clip_pose.h"

#include <cmath>

#include "velmora/host/core/log.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {

namespace {

// The channel a property names, or -1.
int ChannelOf(const std::string& property) {
  // The order is the value layout used by Begin and End. Dividing the index by 3 gives the group:
  // "rotation.y" is 4, and 4 / 3 is 1, the rotation flag in Child::animates.
  static const char* const kNames[] = {"position.x", "position.y", "position.z",
                                       "rotation.x", "rotation.y", "rotation.z",
                                       "scale.x",    "scale.y",    "scale.z"};
  for (int i = 0; i < 9; ++i) {
    if (property == kNames[i]) return i;
  }
  return -1;
}

// Where in its play-through a state's clip stands: a loop repeats, a one-shot holds its end.
double Phase(const AnimatorState& state, double time) {
  // At time 2.25 a loop gives 0.25 and a one-shot gives 1. A loop at exactly 1 is back at 0, so it
  // never samples its end point.
  return state._Loop ? time - std::floor(time) : std::min(std::max(time, 0.0), 1.0);
}

// Euler angles read back in [0, 360) blend the short way round from (-180, 180].
float Signed(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

}  // namespace

// Curves and sprite tracks naming the same path share one entry. Entries are only appended while
// Build runs, so an index handed out earlier stays good.
int ClipPose::ChildIndex(const std::string& path) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].path == path) return static_cast<int>(i);
  }
  children_.push_back({});
  children_.back().path = path;
  return static_cast<int>(children_.size() - 1);
}

// Starts from nothing each time, so found children, their resting placements and the warnings
// already given are all forgotten. A null controller leaves no children, which makes Empty true.
void ClipPose::Build(const AnimatorController* controller, const std::string& owner, Log& log) {
  controller_ = controller;
  children_.clear();
  states_.clear();
  owner_ = owner;
  if (!controller) return;
  states_.resize(controller->_Layers.size());
  for (size_t l = 0; l < controller->_Layers.size(); ++l) {
    for (const AnimatorState& state : controller->_Layers[l]._States) {
      StateTracks tracks;
      for (const AnimatorCurve& curve : state._Curves) {
        const int channel = ChannelOf(curve._Property);
        if (curve._Child.empty() || channel < 0) {
          log.Warning("Animator on \"" + owner + "\": state \"" + state._Name +
                      "\" has a curve for \"" + curve._Child + "\" " + curve._Property +
                      ", which is not a child's position, rotation or scale value");
          // The bad curve still takes a slot, because Sample pairs tracks.curves[i] with the
          // state's _Curves[i]; skipping it would shift every later curve onto the wrong value.
          tracks.curves.push_back(-1);
          continue;
        }
        const int child = ChildIndex(curve._Child);
        children_[static_cast<size_t>(child)].animates[channel / 3] = true;
        // Child 2 with channel 4 gets value index 2 * 9 + 4 = 22.
        tracks.curves.push_back(child * kChannels + channel);
      }
      for (const AnimatorSpriteTrack& track : state._SpriteTracks) {
        tracks.sprites.push_back(
            track._Child.empty() || track._Sprites.empty() ? -1 : ChildIndex(track._Child));
      }
      states_[l].push_back(std::move(tracks));
    }
  }
  // All three arrays get their full size here, so the copies made for each pose fit the storage
  // they already have.
  values_.assign(children_.size() * kChannels, 0.f);
  fromValues_ = values_;
  toValues_ = values_;
}

// Does no range check: the indexes must belong to the controller last given to Build.
const AnimatorState& ClipPose::StateAt(int layer, int state) const {
  return controller_->_Layers[static_cast<size_t>(layer)]._States[static_cast<size_t>(state)];
}

void ClipPose::Begin(Entity& root, Log& log) {
  log_ = &log;
  for (size_t i = 0; i < children_.size(); ++i) {
    Child& c = children_[i];
    // Cleared for each pose, so a sprite chosen last time is not applied again when no track picks
    // one now.
    c.sprite = nullptr;
    // A child not found is searched for again on every pose, so one that appears later is picked
    // up; only the warning is limited to once.
    if (!c.entity) {
      Entity* found = root.FindChild(c.path);
      if (!found) {
        if (!c.warned) {
          log.Warning("Animator on \"" + owner_ + "\" has no child \"" + c.path +
                      "\" for its clips to move");
          c.warned = true;
        }
      } else {
        // The placement the child has when first animated is the one it rests in.
        c.entity = Handle<Entity>(*found);
        const Transform& t = found->GetTransform();
        const Vector3 p = t.LocalPosition(), e = t.LocalEulerAngles(), s = t.LocalScale();
        // Read only when the child is found. By the next pose End may have overwritten the
        // transform, and reading it again would take an animated placement for the resting one.
        const float rest[kChannels] = {p.x,         p.y, p.z, Signed(e.x), Signed(e.y),
                                       Signed(e.z), s.x, s.y, s.z};
        std::copy(std::begin(rest), std::end(rest), c.rest);
      }
    }
    std::copy(std::begin(c.rest), std::end(c.rest), values_.begin() + static_cast<long>(i * 9));
  }
}

// Writes only the values the state has curves for and leaves the rest of the array as it came in,
// which lets lower layers show through.
void ClipPose::Sample(int layer, int state, double phase, std::vector<float>& values) const {
  const AnimatorState& s = StateAt(layer, state);
  const StateTracks& tracks = states_[static_cast<size_t>(layer)][static_cast<size_t>(state)];
  for (size_t i = 0; i < s._Curves.size(); ++i) {
    if (tracks.curves[i] >= 0) {
      values[static_cast<size_t>(tracks.curves[i])] =
          s._Curves[i]._Curve.Evaluate(static_cast<float>(phase));
    }
  }
}

void ClipPose::ChooseSprites(int layer, int state, double phase) {
  const AnimatorState& s = StateAt(layer, state);
  const StateTracks& tracks = states_[static_cast<size_t>(layer)][static_cast<size_t>(state)];
  for (size_t i = 0; i < s._SpriteTracks.size(); ++i) {
    if (tracks.sprites[i] < 0) continue;
    const auto& sprites = s._SpriteTracks[i]._Sprites;
    const size_t n = sprites.size();
    // With 4 sprites, phase 0.6 gives 2.4 and so frame 2. Phase 1, where a finished one-shot
    // stays, would give 4 and is held at 3. n - 1 cannot wrap, as Build marks empty lists with -1.
    const size_t frame = std::min(n - 1, static_cast<size_t>(phase * static_cast<double>(n)));
    // Points into the controller's own list, so the controller must stay alive and unchanged until
    // End has run.
    children_[static_cast<size_t>(tracks.sprites[i])].sprite = &sprites[frame];
  }
}

void ClipPose::Blend(int layer, int current, double currentTime, int previous, double previousTime,
                     float weight) {
  if (!controller_ || current < 0 || layer >= static_cast<int>(states_.size())) return;
  const double currentPhase = Phase(StateAt(layer, current), currentTime);
  const bool fading = previous >= 0 && weight < 1.f;
  toValues_ = values_;
  Sample(layer, current, currentPhase, toValues_);
  if (fading) {
    const double previousPhase = Phase(StateAt(layer, previous), previousTime);
    // Both states start from the same lower values, so a value only one of them animates fades to
    // or from what lies below. If that is 0, the old state says 4 and the weight is 0.25, the
    // result is 4 + (0 - 4) * 0.25 = 3.
    fromValues_ = values_;
    Sample(layer, previous, previousPhase, fromValues_);
    for (size_t i = 0; i < values_.size(); ++i) {
      values_[i] = fromValues_[i] + (toValues_[i] - fromValues_[i]) * weight;
    }
    // The old state chooses first and the new one overrides it from half weight on. A child that
    // only the old state has a track for keeps the old sprite until the fade ends.
    ChooseSprites(layer, previous, previousPhase);
    if (weight >= 0.5f) ChooseSprites(layer, current, currentPhase);
  } else {
    values_.swap(toValues_);
    ChooseSprites(layer, current, currentPhase);
  }
}

void ClipPose::End() {
  for (size_t i = 0; i < children_.size(); ++i) {
    Child& c = children_[i];
    Entity* entity = c.entity.TryGet();
    if (!entity) continue;
    const float* v = values_.data() + i * kChannels;
    Transform& t = entity->GetTransform();
    // A group is written whole: a lone curve on position.x also sets y and z, to their resting
    // values unless another curve supplies them.
    if (c.animates[0]) t.SetLocalPosition({v[0], v[1], v[2]});
    if (c.animates[1]) t.SetLocalEulerAngles({v[3], v[4], v[5]});
    if (c.animates[2]) t.SetLocalScale({v[6], v[7], v[8]});
    if (c.sprite) {
      if (auto* renderer = entity->GetComponent<SpriteRenderer>();
          renderer && renderer->sprite != *c.sprite) {
        renderer->sprite = *c.sprite;
      }
    }
  }
}

}  // namespace Velmora
