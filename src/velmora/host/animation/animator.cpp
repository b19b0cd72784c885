#include "velmora/host/animation/animator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "velmora/host/animation/animators.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

VELMORA_REGISTER(Animator);

namespace {

// A clip shorter than this plays as if it were this long, so its events stay countable.
constexpr double kShortestClip = 1e-4;
// At most this many loops of one clip are counted for its events in one update.
constexpr int kMaxLoopsPerUpdate = 64;

// The name queries return references, so their empty answer must outlive the call.
const std::string kNoName;

template <class N>
N ParseNumber(const std::string& text, const std::string& operation) {
  N value{};
  auto [end, error] = NumberFromChars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw Fault("animation event \"" + operation + "\" needs a number, not \"" + text + "\"");
  }
  return value;
}

Argument EventArgument(ArgumentKind kind, const std::string& operation, const std::string& text) {
  switch (kind) {
    case ArgumentKind::None:
      return Argument::None();
    case ArgumentKind::String:
      return Argument::String(text);
    case ArgumentKind::Int:
      return Argument::Int(ParseNumber<int>(text, operation));
    case ArgumentKind::Float:
      return Argument::Float(ParseNumber<float>(text, operation));
    case ArgumentKind::Bool:
      return Argument::Bool(text == "true" || text == "1");
    default:
      throw Fault("animation event \"" + operation + "\" cannot pass text to an operation taking " +
                  ArgumentKindName(kind));
  }
}

}  // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
  t.Field("_Controller", &Animator::_Controller).Field("_Speed", &Animator::_Speed);
}

void Animator::OnEnable() {
  // Room for the events of a busy update, taken now rather than in the middle of play.
  constexpr size_t kFiringRoom = 8;
  firings_.reserve(kFiringRoom);
  receivers_.reserve(kFiringRoom);
  EnsureBuilt();
  // EnsureBuilt returns early for an unchanged controller, so this is what puts a re-enabled
  // animator back in its default states. It also drops fades and pending requests, while
  // parameters keep their values.
  Restart();
  GetWorld().GetService<Animators>().Add(*this);
}

void Animator::OnDisable() {
  if (auto* service = GetWorld().FindService<Animators>()) service->Remove(*this);
}

// ---- Building

void Animator::EnsureBuilt() const {
  // Compares the pointer only: a controller edited in place does not get its parameters and pose
  // rebuilt.
  if (builtFor_ == _Controller.get()) return;
  builtFor_ = _Controller.get();
  parameters_.clear();
  if (_Controller) {
    for (const AnimatorParameter& p : _Controller->_Parameters) parameters_[p._Name] = p._Value;
  }
  pose_.Build(_Controller.get(), GetEntity().Path(), GetLog());
  Restart();
}

void Animator::Restart() const {
  layers_.assign(_Controller ? _Controller->_Layers.size() : 0, Layer{});
  for (size_t i = 0; i < layers_.size(); ++i) {
    layers_[i].state = _Controller->DefaultState(static_cast<int>(i));
  }
}

const Animator::Layer* Animator::LayerAt(int layer) const {
  EnsureBuilt();
  // Without a controller there are no layers, so a non-null result also tells the callers that
  // _Controller is set.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return nullptr;
  return &layers_[static_cast<size_t>(layer)];
}

const AnimatorState* Animator::StateOf(int layer, int state) const {
  if (!_Controller || state < 0) return nullptr;
  return &_Controller->_Layers[static_cast<size_t>(layer)]._States[static_cast<size_t>(state)];
}

// ---- Requests

void Animator::Play(const std::string& state, int layer) { Request(state, 0, layer); }

void Animator::CrossFade(const std::string& state, float duration, int layer) {
  Request(state, duration, layer);
}

void Animator::Request(const std::string& state, float duration, int layer) {
  if (!LayerAt(layer)) {
    GetLog().Warning("Animator on \"" + GetEntity().Path() + "\" has no layer " +
                     std::to_string(layer) + " to play \"" + state + "\"");
    return;
  }
  // The current state gets no special treatment: requesting it again restarts it from 0.
  const int index = _Controller->FindState(layer, state);
  if (index < 0) {
    GetLog().Warning("Animator on \"" + GetEntity().Path() + "\" has no state \"" + state +
                     "\" on layer " + std::to_string(layer));
    return;
  }
  // The last request of a frame wins.
  layers_[static_cast<size_t>(layer)].pending = Layer::Request{index, std::max(duration, 0.f)};
}

// ---- Queries

bool Animator::IsInState(const std::string& state, int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->state >= 0 && StateOf(layer, l->state)->_Name == state;
}

const std::string& Animator::CurrentStateName(int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->state >= 0 ? StateOf(layer, l->state)->_Name : kNoName;
}

const std::string& Animator::CurrentClipName(int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->state >= 0 ? StateOf(layer, l->state)->_Clip : kNoName;
}

float Animator::NormalizedTime(int layer) const {
  const Layer* l = LayerAt(layer);
  // The whole part counts loops played, so 2.25 is a quarter into the third. A state that does not
  // loop also rises past 1.
  return l ? static_cast<float>(l->time) : 0.f;
}

float Animator::NormalizedTimeBefore(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? static_cast<float>(l->timeBefore) : 0.f;
}

float Animator::CurrentClipTime(int layer) const {
  const Layer* l = LayerAt(layer);
  if (!l || l->state < 0) return 0;
  const AnimatorState& s = *StateOf(layer, l->state);
  // At time 2.25 and length 0.8, a looping clip stands at 0.2 seconds and one that does not loop
  // at its end, 0.8.
  const double phase = s._Loop ? l->time - std::floor(l->time) : std::min(l->time, 1.0);
  return static_cast<float>(phase * s._Length);
}

const AnimatorState* Animator::CurrentStateData(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? StateOf(layer, l->state) : nullptr;
}

const AnimatorState* Animator::PreviousStateData(int layer) const {
  const Layer* l = LayerAt(layer);
  return l ? StateOf(layer, l->previous) : nullptr;
}

const std::string& Animator::PreviousStateName(int layer) const {
  const Layer* l = LayerAt(layer);
  return l && l->previous >= 0 ? StateOf(layer, l->previous)->_Name : kNoName;
}

float Animator::FadeWeight(int layer) const {
  const Layer* l = LayerAt(layer);
  // The weight belongs to the current state, so without a fade it is 1. A fade 0.1 into 0.4
  // seconds gives 0.25.
  if (!l || l->previous < 0 || l->fadeDuration <= 0) return 1;
  return std::clamp(l->fadeElapsed / l->fadeDuration, 0.f, 1.f);
}

bool Animator::HasState(const std::string& state, int layer) const {
  return LayerAt(layer) && _Controller->FindState(layer, state) >= 0;
}

int Animator::LayerCount() const {
  EnsureBuilt();
  return static_cast<int>(layers_.size());
}

// ---- Parameters

void Animator::SetFloat(const std::string& name, float value) {
  EnsureBuilt();
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    WarnOnce("parameter " + name,
             "Animator on \"" + GetEntity().Path() + "\" has no parameter \"" + name + "\"");
    return;
  }
  it->second = value;
}

float Animator::GetFloat(const std::string& name) const {
  EnsureBuilt();
  auto it = parameters_.find(name);
  if (it != parameters_.end()) return it->second;
  WarnOnce("parameter " + name,
           "Animator on \"" + GetEntity().Path() + "\" has no parameter \"" + name + "\"");
  return 0;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  // insert reports whether the key was new, so a missing parameter set every frame logs one line.
  if (warned_.insert(key).second) GetLog().Warning(text);
}

// ---- The update

void Animator::Advance(float delta) {
  EnsureBuilt();
  // Keeps the clip data alive while event operations run, whatever they do to the field.
  const std::shared_ptr<AnimatorController> controller = _Controller;
  if (!controller) return;
  // Taken out while the events run: an event that updates this animator again gets a fresh list.
  std::vector<Firing> firings = std::move(firings_);
  // Drops the last update's firings, whose pointers may be out of date, but keeps the allocated
  // room.
  firings.clear();
  for (size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(static_cast<int>(i), delta, firings);
  if (!pose_.Empty()) {
    pose_.Begin(GetEntity(), GetLog());
    for (size_t i = 0; i < layers_.size(); ++i) {
      const Layer& l = layers_[i];
      pose_.Blend(static_cast<int>(i), l.state, l.time, l.previous, l.previousTime,
                  FadeWeight(static_cast<int>(i)));
    }
    pose_.End();
  }
  // Events run once the state is complete, in the order of their times (ties keep their order).
  // An insertion sort: the list is short, and std::stable_sort takes a buffer from the heap.
  for (size_t i = 1; i < firings.size(); ++i) {
    const Firing f = firings[i];
    size_t j = i;
    for (; j > 0 && f.at < firings[j - 1].at; --j) firings[j] = firings[j - 1];
    firings[j] = f;
  }
  const Handle<Animator> self(*this);
  for (const Firing& f : firings) {
    // An event may destroy or disable this animator; the remaining events are then dropped.
    if (!self || !IsActiveAndEnabled()) break;
    Fire(f);
  }
  // Hands the room back for the next update, unless an event has destroyed the member it would go
  // to.
  if (self) firings_ = std::move(firings);
}

void Animator::AdvanceLayer(int index, float delta, std::vector<Firing>& firings) {
  Layer& l = layers_[static_cast<size_t>(index)];
  if (l.pending) {
    l.previous = l.pending->duration > 0 ? l.state : -1;
    l.previousTime = l.time;
    l.fadeDuration = l.pending->duration;
    l.fadeElapsed = 0;
    l.state = l.pending->state;
    l.time = 0;
    l.timeBefore = 0;
    l.entered = false;
    l.pending.reset();
  }
  l.timeBefore = l.time;
  if (l.state < 0) return;
  const AnimatorState& s = *StateOf(index, l.state);
  const double length = std::max<double>(s._Length, kShortestClip);
  double from = l.time, to = l.time;
  bool includeFrom = false;
  if (!l.entered) {
    // The update a state takes effect in: it stands at 0 and raises its events at 0.
    l.entered = true;
    includeFrom = true;
  } else {
    to = from + static_cast<double>(delta) * _Speed * s._Speed / length;
    to = std::min(to, from + kMaxLoopsPerUpdate);
    l.time = to;
  }
  for (const AnimatorClipEvent& e : s._Events) {
    const double at = std::clamp(static_cast<double>(e._Time) / length, 0.0, 1.0);
    // Occurrences at k + at for whole k >= 0 within (from, to], or [from, to] on entry.
    double k = std::max(0.0, std::floor(from - at));
    if (!s._Loop) k = 0;
    for (; k + at <= to; k += 1) {
      const double when = k + at;
      if (when > from || (includeFrom && when == from))
        firings.push_back({when, &e._Operation, &e._Argument});
      if (!s._Loop) break;
    }
  }
  if (l.previous >= 0) {
    // The fading state's clip plays on underneath, for its pose.
    const AnimatorState& p = *StateOf(index, l.previous);
    l.previousTime +=
        static_cast<double>(delta) * _Speed * p._Speed / std::max<double>(p._Length, kShortestClip);
    if (!p._Loop) l.previousTime = std::min(l.previousTime, 1.0);
    l.fadeElapsed += delta;
    if (l.fadeElapsed >= l.fadeDuration) l.previous = -1;
  }
}

void Animator::Fire(const Firing& firing) {
  Entity& entity = GetEntity();
  const std::string& operation = *firing.operation;
  std::vector<Handle<Component>> receivers = std::move(receivers_);
  receivers.clear();
  // Receivers are gathered before the first call, because an operation may add or remove
  // components and upset the indices.
  for (size_t i = 0; i < entity.ComponentCount(); ++i) {
    Component& c = entity.ComponentAt(i);
    if (c.IsActiveAndEnabled() && c.Type().FindOperation(operation)) receivers.emplace_back(c);
  }
  if (receivers.empty()) {
    WarnOnce("event " + operation,
             "Animation event \"" + operation + "\" on \"" + entity.Path() + "\" has no receiver");
    receivers_ = std::move(receivers);
    return;
  }
  const Handle<Animator> self(*this);
  for (const Handle<Component>& h : receivers) {
    Component* c = h.TryGet();
    // A component destroyed by an earlier receiver is skipped; one merely disabled by it is still
    // called.
    if (!c) continue;
    try {
      const OperationInfo* op = c->Type().FindOperation(operation);
      // The text is converted for each receiver, since operations of the same name may take
      // different argument kinds.
      op->invoke(*c, EventArgument(op->argument, operation, *firing.argument));
    } catch (const std::exception& e) {
      // A failing receiver is logged against its component, and the others still get the event.
      GetWorld().LogFault(*c, "AnimationEvent " + operation, e.what());
    }
  }
  if (self) receivers_ = std::move(receivers);
}

}  // namespace Velmora
