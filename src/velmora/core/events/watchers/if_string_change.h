#pragma once
// Raises _OnChange in any frame whose text differs from the one it saw last (none at first, so a
// first frame always reports). With DontCallOnEnable, enabling takes the current text as seen.
#include <string>

#include "velmora/core/values/string_reference.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/scene/component.h"

namespace Velmora {

class IfStringChange : public Component {
  VELMORA_OBJECT(IfStringChange, Component)
  static void Describe(TypeBuilder<IfStringChange>& t);

 public:
  bool DontCallOnEnable = false;
  StringReference _Value;
  BoundEvent<> _OnChange;
  std::string _delta;  // the text last seen; kept across disable and enable

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  bool _seen = false;  // false while _delta holds no text at all
  void See(std::string text);
};

}  // namespace Velmora
