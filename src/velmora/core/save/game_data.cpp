#include "velmora/core/save/game_data.h"

#include "velmora/core/save/load_or_set_aside.h"
#include "velmora/core/save/save_load.h"
#include "velmora/host/core/time.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// An entry without an asset ends the whole pass at that entry, like any missing reference.
template <class Entry>
auto& Linked(const Entry& entry) {
  if (!entry.scriptable) throw MissingReference("save entry \"" + entry.name + "\" has no asset");
  return *entry.scriptable;
}

// Visits the four lists in their fixed order, each with its own length.
template <class Visit>
void ForEachList(GameData::Data& data, Visit&& visit) {
  visit(data._StringList);
  visit(data._FloatList);
  visit(data._IntList);
  visit(data._BoolList);
}

}  // namespace

void GameData::Data::Strings::Describe(TypeBuilder<Strings>& t) {
  t.Field("name", &Strings::name)
      .Field("value", &Strings::value)
      .Field("defaultValue", &Strings::defaultValue)
      .Field("scriptable", &Strings::scriptable);
}

void GameData::Data::Floats::Describe(TypeBuilder<Floats>& t) {
  t.Field("name", &Floats::name)
      .Field("value", &Floats::value)
      .Field("defaultValue", &Floats::defaultValue)
      .Field("scriptable", &Floats::scriptable);
}

void GameData::Data::Ints::Describe(TypeBuilder<Ints>& t) {
  t.Field("name", &Ints::name)
      .Field("value", &Ints::value)
      .Field("defaultValue", &Ints::defaultValue)
      .Field("scriptable", &Ints::scriptable);
}

void GameData::Data::Bools::Describe(TypeBuilder<Bools>& t) {
  t.Field("name", &Bools::name)
      .Field("value", &Bools::value)
      .Field("defaultValue", &Bools::defaultValue)
      .Field("scriptable", &Bools::scriptable);
}

void GameData::Data::Describe(TypeBuilder<Data>& t) {
  t.Field("_StringList", &Data::_StringList)
      .Field("_FloatList", &Data::_FloatList)
      .Field("_IntList", &Data::_IntList)
      .Field("_BoolList", &Data::_BoolList);
}

void GameData::Describe(TypeBuilder<GameData>& t) {
  t.Field("_SaveFileName", &GameData::_SaveFileName)
      .Field("_Data", &GameData::_Data)
      .Field("_AutoSaveLoad", &GameData::_AutoSaveLoad)
      .Field("_AutoSaveInterval", &GameData::_AutoSaveInterval)
      .RunTime("_AutoSaveTang", &GameData::_AutoSaveTang);
  t.Operation("Load", &GameData::Load)
      .Operation("Save", &GameData::Save)
      .Operation("DeleteSaveFile", &GameData::DeleteSaveFile);
}

void GameData::Load() {
  std::optional<Data> stored = LoadOrSetAside<Data>(_SaveFileName, GetLog());
  if (!stored) {
    // A first file holds the defaults; the assets are not read for it.
    ForEachList(_Data, [](auto& list) {
      for (auto& entry : list) entry.value = entry.defaultValue;
    });
    // Without a folder to write in, the defaults still reach the assets.
    stored = SaveLoad::TrySave(_Data, _SaveFileName) ? SaveLoad::Load<Data>(_SaveFileName) : _Data;
  }
  _Data = std::move(*stored);
  ForEachList(_Data, [](auto& list) {
    for (auto& entry : list) Linked(entry).Value = entry.value;
  });
}

void GameData::CopyFromAssets() {
  // The stored field, not the computed value: a list or random mode must not leak into the file.
  ForEachList(_Data, [](auto& list) {
    for (auto& entry : list) entry.value = Linked(entry).Value;
  });
}

void GameData::Save() {
  CopyFromAssets();
  SaveLoad::Save(_Data, _SaveFileName);
}

void GameData::DeleteSaveFile() {
  if (SaveLoad::Exists(_SaveFileName)) SaveLoad::Delete(_SaveFileName);
}

void GameData::OnFirstFrame() {
  if (_AutoSaveLoad.Value()) Load();
}

void GameData::OnFrame() {
  if (!_AutoSaveLoad.Value()) return;
  _AutoSaveTang += GetTime().DeltaTime();
  // Strictly greater, and the interval is read every frame.
  if (_AutoSaveTang > _AutoSaveInterval.Value()) {
    // Retried after a whole interval whatever happens: a failing write is reported once.
    _AutoSaveTang = 0;
    CopyFromAssets();
    SaveLoad::TrySave(_Data, _SaveFileName);
  }
}

VELMORA_REGISTER(GameData);

}  // namespace Velmora
