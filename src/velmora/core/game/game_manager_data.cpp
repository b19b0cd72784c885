/*
 * Describes the player record's fields for reflection and keeps named texts in _ExtraData, found
 * by exact name. Reading stops at the first match, while both setters update every match and
 * append only when there is none, so sections that share a name end up with the same text.
 */
#include "velmora/core/game/game_manager_data.h"

#include "velmora/host/files/record_json.h"

namespace Velmora {

void ExtraDataClass::Describe(TypeBuilder<ExtraDataClass>& t) {
  t.Field("_Name", &ExtraDataClass::_Name).Field("_Data", &ExtraDataClass::_Data);
}

void GameManagerData::Describe(TypeBuilder<GameManagerData>& t) {
  t.Field("_PlayerLevel", &GameManagerData::_PlayerLevel)
      .Field("_CurrentXp", &GameManagerData::_CurrentXp)
      .Field("_GameDifficlutiMultiplyer", &GameManagerData::_GameDifficlutiMultiplyer)
      .Field("_ExtraData", &GameManagerData::_ExtraData)
      .Field("_Coin", &GameManagerData::_Coin);
}

std::string GameManagerData::GetExtraData(const std::string& _name) const {
  for (const ExtraDataClass& section : _ExtraData) {
    if (section._Name == _name) return section._Data;
  }
  // A missing section and one that holds empty text look the same to the caller.
  return "";
}

void GameManagerData::SetExtraData(const std::string& _name, const std::string& _data) {
  bool matched = false;
  for (ExtraDataClass& section : _ExtraData) {
    if (section._Name == _name) {
      section._Data = _data;
      matched = true;
    }
  }
  if (!matched) _ExtraData.emplace_back(_name, _data);
}

void GameManagerData::SetExtraDataRecord(std::string_view _name, const TypeInfo& type,
                                         const void* record) {
  // Lets the record be turned into JSON only once: with sections A, B, A, saving A serializes into
  // the first and copies that text to the third. The pointer stays valid because the loop never
  // grows the vector.
  const std::string* written = nullptr;
  for (ExtraDataClass& section : _ExtraData) {
    if (section._Name != _name) continue;
    if (written) {
      section._Data = *written;
    } else {
      RecordToJson(type, record, section._Data);
      written = &section._Data;
    }
  }
  if (written) return;
  ExtraDataClass& added = _ExtraData.emplace_back();
  added._Name = _name;
  RecordToJson(type, record, added._Data);
}

}  // namespace Velmora
