#pragma once
// Components that switch entities on and off by rule: all children (at once or one after another),
// a child or an entity while a flag holds, by chance, one at random, or the one an index selects.
#include <vector>

#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/entity_reference.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/int_reference.h"

namespace Velmora {

class ActiveAllChilds : public CommenEvents {
  VELMORA_OBJECT(ActiveAllChilds, CommenEvents)
  static void Describe(TypeBuilder<ActiveAllChilds>& t);

 public:
  void ActiveChilds();

 protected:
  void OnFirstFrame() override;
};

// After the last child it stays stopped on that child, so a later Play switches it on again.
class ActiveAllChildsOverTime : public Component {
  VELMORA_OBJECT(ActiveAllChildsOverTime, Component)
  static void Describe(TypeBuilder<ActiveAllChildsOverTime>& t);

 public:
  FloatReference _Delay;
  bool _playing = false;
  float _currentTime = 0;
  int _currentIndex = 0;

  void Play();

 protected:
  void OnEnable() override { Play(); }
  void OnFrame() override;
};

// Faults every frame on an entity without children.
class ActiveChildIfBool : public Component {
  VELMORA_OBJECT(ActiveChildIfBool, Component)
  static void Describe(TypeBuilder<ActiveChildIfBool>& t);

 public:
  BoolReference _Value;
  Handle<Entity> _child;

 protected:
  void OnFrame() override;
};

class ActiveObjectIfBool : public Component {
  VELMORA_OBJECT(ActiveObjectIfBool, Component)
  static void Describe(TypeBuilder<ActiveObjectIfBool>& t);

 public:
  EntityReference _Object;
  BoolReference _Value;

 protected:
  void OnFrame() override;
};

// On with a chance of _PercentageValue in 100 at every enable.
class ActivePercentage : public Component {
  VELMORA_OBJECT(ActivePercentage, Component)
  static void Describe(TypeBuilder<ActivePercentage>& t);

 public:
  EntityReference _Object;
  FloatReference _PercentageValue;

  // Whether a draw r in [0, 100) switches the object on.
  bool OnFor(int r) const { return _PercentageValue.Value() > static_cast<float>(r); }

 protected:
  void OnEnable() override;
};

class ActiveRandomChild : public Component {
  VELMORA_OBJECT(ActiveRandomChild, Component)
  static void Describe(TypeBuilder<ActiveRandomChild>&) {}

 protected:
  void OnFirstFrame() override;
};

class ActiveRandomObjectFromList : public Component {
  VELMORA_OBJECT(ActiveRandomObjectFromList, Component)
  static void Describe(TypeBuilder<ActiveRandomObjectFromList>& t);

 public:
  std::vector<Handle<Entity>> _List;

 protected:
  void OnEnable() override;
};

// An index outside the children switches them all off.
class ActiveSelectedChild : public Component {
  VELMORA_OBJECT(ActiveSelectedChild, Component)
  static void Describe(TypeBuilder<ActiveSelectedChild>& t);

 public:
  IntReference Index;
  float _deltaIndx = 0;

  void AddIndex(int value) { Index.SetValue(Index.Value() + value); }
  void SetIndex(int value) { Index.SetValue(value); }

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

class ActiveSelectedChildFromList : public Component {
  VELMORA_OBJECT(ActiveSelectedChildFromList, Component)
  static void Describe(TypeBuilder<ActiveSelectedChildFromList>& t);

 public:
  std::vector<Handle<Entity>> _List;
  IntReference Index;
  float _deltaIndx = 0;

  void AddIndex(int value) { Index.SetValue(Index.Value() + value); }

 protected:
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace Velmora
