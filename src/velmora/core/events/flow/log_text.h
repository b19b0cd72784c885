#pragma once
// The designer's print: writes a bound text to the debug log. Its type name is "Log"; it lives in
// its own namespace so as not to hide the host's log inside Velmora.
#include <string>

#include "velmora/host/scene/component.h"

namespace Velmora::Events {

class Log : public Component {
  VELMORA_OBJECT(Log, Component)
  static void Describe(TypeBuilder<Log>& t);

 public:
  void _Print(std::string _text);
};

}  // namespace Velmora::Events
