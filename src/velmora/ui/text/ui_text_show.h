#pragma once
// Shows a shared value in a text label every frame: a float's whole part, an int, a text, or a
// vector as "(x, y, z)" with two decimals.
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/int_reference.h"
#include "velmora/core/values/string_reference.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/host/scene/component.h"
#include "velmora/host/ui/text.h"

namespace Velmora {

class UiTextShow : public Component {
  VELMORA_OBJECT(UiTextShow, Component)
  static void Describe(TypeBuilder<UiTextShow>& t);

 public:
  enum class VariableTypeEnum : int32_t { _float = 0, _Int = 1, _string = 2, _vector3 = 3 };

  VariableTypeEnum _type = VariableTypeEnum::_float;
  StringReference _string;
  IntReference _int;
  FloatReference _float;
  Vector3Reference _vector3;
  Handle<Text> TextUI;

  // Writes into `_string` (bound to events).
  void ChangeString(const std::string& _value);
  // What the label shows for the current value.
  std::string Shown() const;

 protected:
  void OnFrame() override;
};

}  // namespace Velmora
