#pragma once
// Writes _Float1 + _Float2 into _Result on the moments its flags select. Its own frame hook
// replaces the base's, so _OnUpdate and AfterTick do nothing here.
#include "velmora/core/events/commen_events.h"
#include "velmora/core/values/float_reference.h"

namespace Velmora {

class FloatAdd : public CommenEvents {
  VELMORA_OBJECT(FloatAdd, CommenEvents)
  static void Describe(TypeBuilder<FloatAdd>& t);

 public:
  FloatReference _Float1;
  FloatReference _Float2;
  FloatReference _Result;
  bool _Update = false;  // nothing sets it

  void _Add();

 protected:
  void AfterCreated() override;
  void OnFrame() override;
};

}  // namespace Velmora
