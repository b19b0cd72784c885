#include "velmora/host/input/input.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/input/input_recorder.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// Two taps count as a double tap when the second begins this soon and this close to the first.
constexpr double kTapInterval = 0.5;
constexpr float kTapDistance = 40;

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

Input::Input(World& world) : WorldService(world) {
  for (AxisDefinition& axis : DefaultAxes()) DefineAxis(std::move(axis));
}

Input::~Input() = default;

// ---- Events

void Input::Push(const InputEvent& event) { queued_.push_back(event); }

void Input::Feed(const std::vector<InputEvent>& frameEvents) {
  queued_.insert(queued_.end(), frameEvents.begin(), frameEvents.end());
}

void Input::Replay(InputRecording recording) { replay_ = std::move(recording); }

bool Input::ReplayFinished() const {
  // Without a recording this is false. The last recorded frame itself still counts as running;
  // only the frame after it is finished.
  return replay_ && GetWorld().GetTime().FrameCount() > replay_->LastFrame();
}

void Input::RecordTo(const std::string& path) { recorder_ = std::make_unique<InputRecorder>(path); }

void Input::StopRecording() { recorder_.reset(); }

void Input::BeginFrame() {
  const Time& time = GetWorld().GetTime();
  const int64_t frame = time.FrameCount();
  const float delta = time.UnscaledDeltaTime();

  StartTouchFrame(delta);
  for (ButtonState& b : mouse_) b.down = b.up = false;
  keysDown_.clear();
  keysUp_.clear();
  consumed_.reset();
  previousMousePosition_ = mousePosition_;
  scroll_ = {0.f, 0.f};

  // Scratch lists kept between frames (moved out and back), so a frame allocates nothing.
  std::vector<InputEvent> intake = std::move(intake_);
  intake.clear();
  if (replay_) {
    const std::vector<InputEvent>& recorded = replay_->EventsAt(frame);
    intake.insert(intake.end(), recorded.begin(), recorded.end());
  }
  intake.insert(intake.end(), queued_.begin(), queued_.end());
  queued_.clear();
  if (recorder_) {
    recorder_->BeginFrame(frame, delta);
    for (const InputEvent& e : intake) recorder_->Note(frame, e);
    recorder_->Flush();
  }

  // Held-back finger events happened before this frame's, so they go first.
  std::vector<InputEvent> carried = std::move(deferred_);
  deferred_ = std::move(carried_);
  deferred_.clear();
  deferredFingers_.clear();
  for (const InputEvent& e : carried) Apply(e);
  for (const InputEvent& e : intake) Apply(e);
  UpdateAxes(delta);
  carried.clear();
  carried_ = std::move(carried);
  intake_ = std::move(intake);
}

void Input::Apply(const InputEvent& e) {
  switch (e.kind) {
    case InputEventKind::KeyDown:
      if (e.key != KeyCode::None && keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
      break;
    case InputEventKind::KeyUp:
      if (keysHeld_.erase(e.key) > 0) keysUp_.insert(e.key);
      break;
    case InputEventKind::MouseMove:
      mousePosition_ = e.position;
      if (mouseAsTouch_ && mouseTouchLive_) {
        ApplyFinger(InputEvent::FingerMove(kMouseFingerId, e.position));
      }
      break;
    case InputEventKind::MouseWheel:
      scroll_ += e.position;
      break;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp: {
      mousePosition_ = e.position;
      const bool down = e.kind == InputEventKind::MouseDown;
      if (e.id >= 0 && e.id < kMouseButtonCount) {
        ButtonState& b = mouse_[static_cast<size_t>(e.id)];
        if (b.held != down) {
          b.held = down;
          (down ? b.down : b.up) = true;
        }
      }
      if (mouseAsTouch_ && e.id == 0 && mouseTouchLive_ != down) {
        mouseTouchLive_ = down;
        ApplyFinger(down ? InputEvent::FingerDown(kMouseFingerId, e.position)
                         : InputEvent::FingerUp(kMouseFingerId, e.position));
      }
      break;
    }
    default:
      ApplyFinger(e);
      break;
  }
}

// ---- Touches

void Input::StartTouchFrame(float delta) {
  // An ended or cancelled touch stays listed for the rest of its final frame and is removed here,
  // at the start of the next.
  std::erase_if(touches_, [](const Touch& t) { return IsOver(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0.f, 0.f};
    t.deltaTime = delta;
  }
}

Touch* Input::FindTouch(int finger) {
  for (Touch& t : touches_) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

void Input::ApplyFinger(const InputEvent& e) {
  const int finger = e.id;
  // Once one event of a finger is held back, its later ones must queue behind it to keep their
  // order. Down, up, down in one frame plays out as Began, then Ended, then a new Began over three
  // frames.
  if (deferredFingers_.count(finger)) {
    deferred_.push_back(e);
    return;
  }
  auto holdBack = [&] {
    deferredFingers_.insert(finger);
    deferred_.push_back(e);
  };
  auto moveTo = [&](Touch& t) {
    if (t.position == e.position) return;
    // Moves within a frame add up: x going from 10 to 14 to 11 gives a delta of 1.
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    // Began outranks Moved, so a touch that starts and moves in one frame is still seen as new.
    if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
  };
  Touch* t = FindTouch(finger);
  const double now = GetWorld().GetTime().UnscaledTimeSinceStart();
  switch (e.kind) {
    case InputEventKind::FingerDown: {
      // The old touch still shows its end this frame, so the new press waits until that entry is
      // gone.
      if (t && IsOver(t->phase)) return holdBack();
      if (t) return moveTo(*t);  // a lost finger-up: the finger simply goes on
      Touch touch;
      touch.fingerId = finger;
      touch.position = e.position;
      touch.deltaTime = GetWorld().GetTime().UnscaledDeltaTime();
      // The interval runs from the previous finger's lift to this press, in unscaled time. After a
      // lift at 2.0 s, a press 30 units away counts as tap 2 at 2.4 s, but as tap 1 at 2.6 s.
      const bool again = lastTapTime_ >= 0 && now - lastTapTime_ <= kTapInterval &&
                         Math::Distance(e.position, lastTapPosition_) <= kTapDistance;
      touch.tapCount = again ? lastTapCount_ + 1 : 1;
      touches_.push_back(touch);
      break;
    }
    case InputEventKind::FingerMove:
      if (t && !IsOver(t->phase)) moveTo(*t);
      break;
    case InputEventKind::FingerUp:
    case InputEventKind::FingerCancel:
      if (!t || IsOver(t->phase)) return;
      // Ending now would overwrite Began before anyone could read it, so the lift or cancel waits
      // a frame.
      if (t->phase == TouchPhase::Began) return holdBack();
      moveTo(*t);
      if (e.kind == InputEventKind::FingerUp) {
        t->phase = TouchPhase::Ended;
        // Only a lift is remembered for counting taps; a cancel leaves the earlier tap's data as
        // it was.
        lastTapTime_ = now;
        lastTapPosition_ = t->position;
        lastTapCount_ = t->tapCount;
      } else {
        t->phase = TouchPhase::Canceled;
      }
      break;
    default:
      break;
  }
}

const Touch& Input::GetTouch(int index) const { return At(touches_, index); }

void Input::SetMouseAsTouch(bool on) {
  if (mouseAsTouch_ == on) return;
  mouseAsTouch_ = on;
  if (!on && mouseTouchLive_) {
    // The emulated finger goes away like a cancelled touch, at the next frame.
    mouseTouchLive_ = false;
    deferred_.push_back(InputEvent::FingerCancel(kMouseFingerId, mousePosition_));
  }
}

// ---- Mouse

bool Input::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtonCount && mouse_[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtonCount && mouse_[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtonCount && mouse_[static_cast<size_t>(button)].up;
}

// ---- Axes

void Input::DefineAxis(AxisDefinition axis) {
  for (Axis& a : axes_) {
    if (a.definition.name == axis.name) {
      // Redefining a name replaces the whole entry, so its smoothed and raw values start afresh
      // and no name appears twice.
      a = Axis{std::move(axis)};
      return;
    }
  }
  axes_.push_back(Axis{std::move(axis)});
}

const Input::Axis* Input::FindAxis(const std::string& name) const {
  for (const Axis& a : axes_) {
    if (a.definition.name == name) return &a;
  }
  return nullptr;
}

Input::Axis* Input::Lookup(const std::string& name) {
  if (const Axis* a = FindAxis(name)) return const_cast<Axis*>(a);
  // Once per name: an axis read every frame would otherwise flood the log.
  if (warnedAxes_.insert(name).second) {
    GetWorld().GetLog().Warning("Input axis \"" + name + "\" is not defined");
  }
  return nullptr;
}

void Input::UpdateAxes(float delta) {
  auto held = [&](KeyCode k) { return k != KeyCode::None && GetKey(k); };
  for (Axis& a : axes_) {
    const AxisDefinition& d = a.definition;
    const float positive = held(d.positive) || held(d.altPositive) ? 1.f : 0.f;
    const float negative = held(d.negative) || held(d.altNegative) ? 1.f : 0.f;
    // Opposite keys held together cancel to 0, and the axis then falls back by gravity.
    a.raw = positive - negative;
    if (a.raw != 0) {
      // With a value of 0.8, the opposite key held, sensitivity 3 and a delta of 0.1 s, snapping
      // gives -0.3; without it the value would only drop to 0.5.
      if (d.snap && a.value != 0 && (a.value > 0) != (a.raw > 0)) a.value = 0;
      a.value = Math::MoveTowards(a.value, a.raw, d.sensitivity * delta);
    } else {
      a.value = Math::MoveTowards(a.value, 0.f, d.gravity * delta);
    }
  }
}

float Input::GetAxis(const std::string& name) {
  const Axis* a = Lookup(name);
  if (!a) return 0;
  // Inversion is applied on reading; the stored value keeps the keys' own direction, which
  // snapping compares.
  return a->definition.invert ? -a->value : a->value;
}

float Input::GetAxisRaw(const std::string& name) {
  const Axis* a = Lookup(name);
  if (!a) return 0;
  return a->definition.invert ? -a->raw : a->raw;
}

bool Input::GetButton(const std::string& name) {
  const Axis* a = Lookup(name);
  // As a button, an axis answers to its positive keys only, and neither smoothing nor inversion
  // plays a part.
  return a && (GetKey(a->definition.positive) || GetKey(a->definition.altPositive));
}

bool Input::GetButtonDown(const std::string& name) {
  const Axis* a = Lookup(name);
  return a && (GetKeyDown(a->definition.positive) || GetKeyDown(a->definition.altPositive));
}

bool Input::GetButtonUp(const std::string& name) {
  const Axis* a = Lookup(name);
  return a && (GetKeyUp(a->definition.positive) || GetKeyUp(a->definition.altPositive));
}

}  // namespace Velmora
