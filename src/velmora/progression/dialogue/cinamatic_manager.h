#pragma once
// The data of a cinematic: parts spoken by one character each, every part a list of lines.
#include <string>
#include <vector>

#include "velmora/host/reflection/type_builder.h"
#include "velmora/progression/pets/character_names.h"

namespace Velmora {

class CinamaticManager {
 public:
  class DialogPartClass {
    VELMORA_RECORD(DialogPartClass)
    static void Describe(TypeBuilder<DialogPartClass>& t);

    CharacterNames _CharacterName = CharacterNames::Unknown;
    std::vector<std::string> _Dialog;
  };

  class CinamaticPartClass {
    VELMORA_RECORD(CinamaticPartClass)
    static void Describe(TypeBuilder<CinamaticPartClass>& t);

    std::vector<DialogPartClass> _DialogParts;
  };
};

}  // namespace Velmora
