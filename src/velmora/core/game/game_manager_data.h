#pragma once
// The player record, saved as "GameData": level, experience, coins, a difficulty multiplier and
// the named sections in which the other progression managers keep their own records.
#include <string>
#include <string_view>
#include <vector>

#include "velmora/core/game/extra_data_class.h"

namespace Velmora {

class GameManagerData {
  VELMORA_RECORD(GameManagerData)
  static void Describe(TypeBuilder<GameManagerData>& t);

  int _PlayerLevel = 1;
  float _CurrentXp = 0;
  int _GameDifficlutiMultiplyer = 1;  // stored and loaded only
  std::vector<ExtraDataClass> _ExtraData;
  int _Coin = 0;

  // The text of the first section named exactly `_name`, or "" when there is none.
  std::string GetExtraData(const std::string& _name) const;
  // Sets every section named `_name`; appends one when none is.
  void SetExtraData(const std::string& _name, const std::string& _data);
  // SetExtraData with a record's JSON text, written straight into the sections' own text: a
  // manager saving a section of the same size again allocates nothing.
  template <class R>
  void SetExtraDataJson(std::string_view _name, const R& record) {
    SetExtraDataRecord(_name, TypeOf<R>(), &record);
  }
  void SetExtraDataRecord(std::string_view _name, const TypeInfo& type, const void* record);

  bool operator==(const GameManagerData&) const = default;
};

}  // namespace Velmora
