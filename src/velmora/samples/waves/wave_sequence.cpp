#include "velmora/samples/waves/wave_sequence.h"

#include <string>

#include "velmora/combat/character/base_character.h"
#include "velmora/host/core/log.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

VELMORA_REGISTER(WaveSequence);

void WaveSequence::Describe(TypeBuilder<WaveSequence>& t) {
  t.Field("_Waves", &WaveSequence::_Waves)
      .Field("_FirstDelay", &WaveSequence::_FirstDelay)
      .Field("_Gap", &WaveSequence::_Gap)
      .Field("_Wave", &WaveSequence::_Wave)
      .Field("_OnAllCleared", &WaveSequence::_OnAllCleared)
      .RunTime("_index", &WaveSequence::_index)
      .RunTime("_running", &WaveSequence::_running)
      .RunTime("_done", &WaveSequence::_done)
      .RunTime("_tang", &WaveSequence::_tang);
}

// The value outlives the scene; a level tried again starts before its first wave.
void WaveSequence::OnCreate() { _Wave.SetValue(0); }

bool WaveSequence::AnyoneStanding(const Entity& group) {
  if (!group.ActiveInHierarchy()) return false;
  if (const auto* c = group.GetComponent<BaseCharacter>();
      c && c->IsActiveAndEnabled() && c->_isAlive)
    return true;
  for (size_t i = 0; i < group.ChildCount(); ++i) {
    if (AnyoneStanding(group.Child(i))) return true;
  }
  return false;
}

void WaveSequence::OnFrame() {
  if (_done) return;
  if (_running) {
    if (AnyoneStanding(*_Waves[_index])) return;
    _running = false;
    _tang = 0;
    if (++_index < static_cast<int>(_Waves.size())) return;
    _done = true;
    GetLog().Info("All waves cleared");
    _OnAllCleared.Invoke();
    return;
  }
  _tang += GetTime().DeltaTime();
  if (_tang < (_index == 0 ? _FirstDelay : _Gap)) return;
  if (_index >= static_cast<int>(_Waves.size())) {
    _done = true;
    _OnAllCleared.Invoke();
    return;
  }
  _Waves[_index]->SetActive(true);
  _Wave.SetValue(_index + 1);
  _running = true;
  GetLog().Info("Wave " + std::to_string(_index + 1) + " of " + std::to_string(_Waves.size()));
}

}  // namespace Velmora
