/*
 * Describes the nested dialogue records field by field, so a component that holds a whole
 * cinematic can expose it as one field.
 */
#include "velmora/progression/dialogue/cinamatic_manager.h"

namespace Velmora {

void CinamaticManager::DialogPartClass::Describe(TypeBuilder<DialogPartClass>& t) {
  t.Field("_CharacterName", &DialogPartClass::_CharacterName)
      .Field("_Dialog", &DialogPartClass::_Dialog);
}

void CinamaticManager::CinamaticPartClass::Describe(TypeBuilder<CinamaticPartClass>& t) {
  t.Field("_DialogParts", &CinamaticPartClass::_DialogParts);
}

}  // namespace Velmora
