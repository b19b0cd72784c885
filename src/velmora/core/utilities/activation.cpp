/*
 * Switches entities on or off from enable, first-frame, per-frame or bound-event calls. Two
 * helpers do the exclusive selection, one over an entity's children and one over a list, and the
 * random and index-driven components share them. The per-frame components compare with the current
 * or last applied state first, so they call SetActive only when something has to change. The timed
 * one is a small state machine that restarts its own timer for each child.
 */
#include "velmora/core/utilities/activation.h"

#include "velmora/host/core/time.h"
#include "velmora/host/random/random.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora {
namespace {
void OnlyChildOn(Entity& parent, int index) {
  // Visits every child, so the others are switched off in the same pass that switches the chosen
  // one on.
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    parent.Child(i).SetActive(static_cast<int>(i) == index);
  }
}
void OnlyEntryOn(const std::vector<Handle<Entity>>& list, int index) {
  // The position is compared as a signed int, so -1 equals no entry: with three entries, index 1
  // gives off, on, off, and -1 or 3 gives all off.
  for (size_t i = 0; i < list.size(); ++i) list[i]->SetActive(static_cast<int>(i) == index);
}
}  // namespace

void ActiveAllChilds::Describe(TypeBuilder<ActiveAllChilds>& t) {
  t.Operation("ActiveChilds", &ActiveAllChilds::ActiveChilds);
}
void ActiveAllChilds::ActiveChilds() {
  Entity& e = GetEntity();
  for (size_t i = 0; i < e.ChildCount(); ++i) e.Child(i).SetActive(true);
}
void ActiveAllChilds::OnFirstFrame() {
  // No child is switched here; that waits until _OnAllAction is raised or ActiveChilds is called
  // directly.
  _OnAllAction.Add([this] { ActiveChilds(); }, this);
}

void ActiveAllChildsOverTime::Describe(TypeBuilder<ActiveAllChildsOverTime>& t) {
  t.Field("_Delay", &ActiveAllChildsOverTime::_Delay)
      .RunTime("_playing", &ActiveAllChildsOverTime::_playing)
      .RunTime("_currentTime", &ActiveAllChildsOverTime::_currentTime)
      .RunTime("_currentIndex", &ActiveAllChildsOverTime::_currentIndex);
  t.Operation("Play", &ActiveAllChildsOverTime::Play);
}
void ActiveAllChildsOverTime::Play() {
  // A call during a running delay is ignored, so repeated calls cannot push the next child back.
  // _currentIndex is left alone, so play resumes where it stopped.
  if (_playing) return;
  _playing = true;
  _currentTime = 0;
}
void ActiveAllChildsOverTime::OnFrame() {
  if (!_playing) return;
  _currentTime += GetTime().DeltaTime();
  if (_currentTime < _Delay.Value()) return;
  Entity& e = GetEntity();
  // Must be cleared before Play is called below, which would otherwise return at once without
  // resetting the timer. It also stops the component when there is no child at the index.
  _playing = false;
  if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= e.ChildCount()) return;
  e.Child(_currentIndex).SetActive(true);
  if (static_cast<size_t>(_currentIndex) + 1 < e.ChildCount()) {
    ++_currentIndex;
    // Starts a full new delay and drops any overshoot. With a delay of 0.5, children 0, 1 and 2
    // come on no sooner than 0.5, 1.0 and 1.5 seconds after the start.
    Play();
  }
}

void ActiveChildIfBool::Describe(TypeBuilder<ActiveChildIfBool>& t) {
  t.Field("_Value", &ActiveChildIfBool::_Value).RunTime("_child", &ActiveChildIfBool::_child);
}
void ActiveChildIfBool::OnFrame() {
  // Looked up only while the handle is empty, so reordering the children later does not change
  // which one is driven.
  if (!_child) _child = Handle<Entity>(GetEntity().Child(0));
  const bool on = _Value.Value();
  if (_child->ActiveSelf() != on) _child->SetActive(on);
}

void ActiveObjectIfBool::Describe(TypeBuilder<ActiveObjectIfBool>& t) {
  t.Field("_Object", &ActiveObjectIfBool::_Object).Field("_Value", &ActiveObjectIfBool::_Value);
}
void ActiveObjectIfBool::OnFrame() {
  Entity& e = *_Object.Value();
  const bool on = _Value.Value();
  if (e.ActiveSelf() != on) e.SetActive(on);
}

void ActivePercentage::Describe(TypeBuilder<ActivePercentage>& t) {
  t.Field("_Object", &ActivePercentage::_Object)
      .Field("_PercentageValue", &ActivePercentage::_PercentageValue);
}
void ActivePercentage::OnEnable() {
  // The draw is 0 to 99. With a percentage of 30, draws 0 to 29 switch the object on and 30 to 99
  // switch it off; 0 is never on and 100 always.
  const int r = GetRandom().Range(0, 100);
  _Object.Value()->SetActive(OnFor(r));
}

void ActiveRandomChild::OnFirstFrame() {
  Entity& e = GetEntity();
  OnlyChildOn(e, GetRandom().Range(0, static_cast<int>(e.ChildCount())));
}

void ActiveRandomObjectFromList::Describe(TypeBuilder<ActiveRandomObjectFromList>& t) {
  t.Field("_List", &ActiveRandomObjectFromList::_List);
}
void ActiveRandomObjectFromList::OnEnable() {
  // Each enable draws again, and the same entry may come up twice running.
  OnlyEntryOn(_List, GetRandom().Range(0, static_cast<int>(_List.size())));
}

void ActiveSelectedChild::Describe(TypeBuilder<ActiveSelectedChild>& t) {
  t.Field("Index", &ActiveSelectedChild::Index)
      .RunTime("_deltaIndx", &ActiveSelectedChild::_deltaIndx);
  t.Operation("AddIndex", &ActiveSelectedChild::AddIndex)
      .Operation("SetIndex", &ActiveSelectedChild::SetIndex);
}
// Applies the index whatever _deltaIndx holds. This matters for index 0, which equals the initial
// _deltaIndx, so OnFrame alone would not apply it.
void ActiveSelectedChild::OnEnable() { OnlyChildOn(GetEntity(), Index.Value()); }
void ActiveSelectedChild::OnFrame() {
  const int index = Index.Value();
  // Only a changed index is applied, so a child switched elsewhere keeps its state until the index
  // moves.
  if (static_cast<float>(index) == _deltaIndx) return;
  OnlyChildOn(GetEntity(), index);
  _deltaIndx = static_cast<float>(index);
}

void ActiveSelectedChildFromList::Describe(TypeBuilder<ActiveSelectedChildFromList>& t) {
  t.Field("_List", &ActiveSelectedChildFromList::_List)
      .Field("Index", &ActiveSelectedChildFromList::Index)
      .RunTime("_deltaIndx", &ActiveSelectedChildFromList::_deltaIndx);
  t.Operation("AddIndex", &ActiveSelectedChildFromList::AddIndex);
}
void ActiveSelectedChildFromList::OnEnable() { OnlyEntryOn(_List, Index.Value()); }
// Same change check as ActiveSelectedChild::OnFrame, so editing _List alone has no effect until
// the index changes or the component is enabled again.
void ActiveSelectedChildFromList::OnFrame() {
  const int index = Index.Value();
  if (static_cast<float>(index) == _deltaIndx) return;
  OnlyEntryOn(_List, index);
  _deltaIndx = static_cast<float>(index);
}

VELMORA_REGISTER(ActiveAllChilds);
VELMORA_REGISTER(ActiveAllChildsOverTime);
VELMORA_REGISTER(ActiveChildIfBool);
VELMORA_REGISTER(ActiveObjectIfBool);
VELMORA_REGISTER(ActivePercentage);
VELMORA_REGISTER(ActiveRandomChild);
VELMORA_REGISTER(ActiveRandomObjectFromList);
VELMORA_REGISTER(ActiveSelectedChild);
VELMORA_REGISTER(ActiveSelectedChildFromList);

}  // namespace Velmora
