/*
 * Turns one of four shared values, picked by `_type`, into a string and writes it into the label
 * each frame. Shown does the conversion without touching the label, and OnFrame does the writing,
 * so a changed value appears at the next OnFrame.
 */
#include "velmora/ui/text/ui_text_show.h"

#include <cmath>
#include <cstdio>

#include "velmora/host/format/number_format.h"
#include "velmora/host/reflection/enum_names.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {

void UiTextShow::Describe(TypeBuilder<UiTextShow>& t) {
  t.Field("_type", &UiTextShow::_type)
      .Field("_string", &UiTextShow::_string)
      .Field("_int", &UiTextShow::_int)
      .Field("_float", &UiTextShow::_float)
      .Field("_vector3", &UiTextShow::_vector3)
      .Field("TextUI", &UiTextShow::TextUI);
  t.Operation("ChangeString", &UiTextShow::ChangeString);
}

void UiTextShow::ChangeString(const std::string& _value) { _string.SetValue(_value); }

// Reads only the value that `_type` picks. A number outside the four names matches no case and
// gives an empty text.
std::string UiTextShow::Shown() const {
  switch (_type) {
    // The cut goes toward zero: 3.9 becomes 3 and -3.9 becomes -3.
    case VariableTypeEnum::_float:
      // Adding 0 turns the -0 of a value between -1 and 0 into a plain 0.
      return FormatNumber(std::trunc(_float.Value()) + 0.f);
    case VariableTypeEnum::_Int:
      return FormatNumber(_int.Value());
    case VariableTypeEnum::_string:
      return _string.Value();
    case VariableTypeEnum::_vector3: {
      const Vector3 v = _vector3.Value();
      // Large enough for any three floats: the longest takes 43 characters (sign, 39 digits,
      // point, two decimals), so three with brackets, separators and the closing zero need 136.
      char buffer[160];
      std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
      return buffer;
    }
  }
  return {};
}

void UiTextShow::OnFrame() {
  if (Text* label = TextUI.TryGet()) label->text = Shown();
}

VELMORA_REGISTER(UiTextShow);
VELMORA_ENUM_NAMES(UiTextShow::VariableTypeEnum, _float, _Int, _string, _vector3);

}  // namespace Velmora
