// Saving and loading a full player record through the reflection-driven JSON (RecordToJson /
// RecordFromJson) against RapidJSON writing and reading the same document by hand, in one run.
// Loading is compared twice: with a hand-written reader over RapidJSON's document, and with one
// over RapidJSON's SAX reader (no document built), the fastest way by hand. The record has the
// player record's shape: level, experience, difficulty, coins and one text section per manager,
// each the JSON of that manager's record (an inventory of 28 items and the other sections at
// realistic sizes). The "ratio" counters are reflected time / by-hand time; the goal is at
// most 1.5. Saving is also measured the way the game's autosave does it (sections written into
// their own text, the record through a kept writer), whose allocations should be none once warm.
// Saving and loading are each measured on their own (a combined figure mixed their costs and is not
// reported), with fixed iteration counts and the heap allocations each operation makes beside the
// times.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "support/allocation_counter.h"
#include "velmora/host/files/record_json.h"

namespace Velmora::SaveBench {

// ---- The stand-in records (the managers' own records, by name and shape)

enum class ItemType { MainWeapon, Helmet, Armor, Gloves, Boots, Ring, Amulet, Shield, Potion };
// Enum fields travel as plain numbers (SaveByHand writes the value with Int64), so the order of
// the enumerators is part of the saved text: Idle is 0 and Start is 1, and a new one put before
// Start would change what a stored 1 means.
enum class QuestState { Idle, Start };

// MakeProgress fills this record, like the others here, with positional braces, so the order of
// the members matters as well as their names.
struct InventoryItem {
  VELMORA_RECORD(InventoryItem)
  std::string _Name;
  ItemType _Type = ItemType::MainWeapon;
  bool _Equiped = false;
  float _Damage = 0, _Armor = 0, _MaxHealth = 0, _HealthReGen = 0;
  std::string _VariantName;
  // CheckSameDocument compares this list's output with SaveByHand's byte for byte. A field added,
  // renamed or moved here needs the same change in SaveByHand, and a new or renamed key also in
  // LoadByHand and LoadBySax, or the check aborts the run.
  static void Describe(TypeBuilder<InventoryItem>& t) {
    t.Field("_Name", &InventoryItem::_Name)
        .Field("_Type", &InventoryItem::_Type)
        .Field("_Equiped", &InventoryItem::_Equiped)
        .Field("_Damage", &InventoryItem::_Damage)
        .Field("_Armor", &InventoryItem::_Armor)
        .Field("_MaxHealth", &InventoryItem::_MaxHealth)
        .Field("_HealthReGen", &InventoryItem::_HealthReGen)
        .Field("_VariantName", &InventoryItem::_VariantName);
  }
};
struct InventoryClass {
  VELMORA_RECORD(InventoryClass)
  int _MaxSize = 28;
  std::vector<InventoryItem> _Inventory;
  static void Describe(TypeBuilder<InventoryClass>& t) {
    t.Field("_MaxSize", &InventoryClass::_MaxSize).Field("_Inventory", &InventoryClass::_Inventory);
  }
};
// A skill is saved as an object nested inside its manager's section, not as a text of its own, so
// the by-hand code has a writer (Skill) and two readers (ReadSkill, TakeSkill) that work in the
// middle of an open document.
struct SkillClass {
  VELMORA_RECORD(SkillClass)
  std::string _Name;
  float _Damage = 0, _CriticleDamage = 0, _CriticleChance = 0;
  int _PresetIndex = 0;
  static void Describe(TypeBuilder<SkillClass>& t) {
    t.Field("_Name", &SkillClass::_Name)
        .Field("_Damage", &SkillClass::_Damage)
        .Field("_CriticleDamage", &SkillClass::_CriticleDamage)
        .Field("_CriticleChance", &SkillClass::_CriticleChance)
        .Field("_PresetIndex", &SkillClass::_PresetIndex);
  }
};
// The three slots are separate members, not a list, so each has its own key and its own unlock
// flag. A slot nobody filled is still written, with an empty name and zeros.
struct SkillDataClass {
  VELMORA_RECORD(SkillDataClass)
  float _ManaValue = 0;
  bool _Slot0Unlocked = false, _Slot1Unlocked = false, _Slot2Unlocked = false;
  SkillClass _Slot0, _Slot1, _Slot2;
  static void Describe(TypeBuilder<SkillDataClass>& t) {
    t.Field("_ManaValue", &SkillDataClass::_ManaValue)
        .Field("_Slot0Unlocked", &SkillDataClass::_Slot0Unlocked)
        .Field("_Slot1Unlocked", &SkillDataClass::_Slot1Unlocked)
        .Field("_Slot2Unlocked", &SkillDataClass::_Slot2Unlocked)
        .Field("_Slot0", &SkillDataClass::_Slot0)
        .Field("_Slot1", &SkillDataClass::_Slot1)
        .Field("_Slot2", &SkillDataClass::_Slot2);
  }
};
struct SlotClass {
  VELMORA_RECORD(SlotClass)
  bool _Unlocked = false;
  int _SkillIndex = 0;
  static void Describe(TypeBuilder<SlotClass>& t) {
    t.Field("_Unlocked", &SlotClass::_Unlocked).Field("_SkillIndex", &SlotClass::_SkillIndex);
  }
};
// Wrapping the flag in a record makes a list of flags come out as
// [{"_Unlocked":true},{"_Unlocked":false}]. Skills and talents share the type, so one helper in
// each by-hand reader and writer serves both lists.
struct UnlockClass {
  VELMORA_RECORD(UnlockClass)
  bool _Unlocked = false;
  static void Describe(TypeBuilder<UnlockClass>& t) {
    t.Field("_Unlocked", &UnlockClass::_Unlocked);
  }
};
struct SkillManagerClass {
  VELMORA_RECORD(SkillManagerClass)
  std::vector<SlotClass> _Slots;
  std::vector<UnlockClass> _Skills;
  static void Describe(TypeBuilder<SkillManagerClass>& t) {
    t.Field("_Slots", &SkillManagerClass::_Slots).Field("_Skills", &SkillManagerClass::_Skills);
  }
};
struct TalentsManagerClass {
  VELMORA_RECORD(TalentsManagerClass)
  std::vector<UnlockClass> _Tallents;
  static void Describe(TypeBuilder<TalentsManagerClass>& t) {
    t.Field("_Tallents", &TalentsManagerClass::_Tallents);
  }
};
// The unlock flags are a list of bools in the game; reflection has no list of bool, so ints here.
struct PetsClass {
  VELMORA_RECORD(PetsClass)
  int _CurrentPetIndex = 0;
  std::vector<int> _PetsUnlock;
  static void Describe(TypeBuilder<PetsClass>& t) {
    t.Field("_CurrentPetIndex", &PetsClass::_CurrentPetIndex)
        .Field("_PetsUnlock", &PetsClass::_PetsUnlock);
  }
};
struct QuestManagerClass {
  VELMORA_RECORD(QuestManagerClass)
  int _CurrentQuestIndex = 0;
  QuestState _QuestState = QuestState::Idle;
  static void Describe(TypeBuilder<QuestManagerClass>& t) {
    t.Field("_CurrentQuestIndex", &QuestManagerClass::_CurrentQuestIndex)
        .Field("_QuestState", &QuestManagerClass::_QuestState);
  }
};
struct WorldClass {
  VELMORA_RECORD(WorldClass)
  int _CurrentLevlIndex = 0;
  static void Describe(TypeBuilder<WorldClass>& t) {
    t.Field("_CurrentLevlIndex", &WorldClass::_CurrentLevlIndex);
  }
};
struct MapPoint {
  VELMORA_RECORD(MapPoint)
  bool _Explored = false;
  // Saved as a nested object with the keys x and y, which the by-hand code has to spell out
  // itself.
  Vector2 _Pos{0, 0};
  static void Describe(TypeBuilder<MapPoint>& t) {
    t.Field("_Explored", &MapPoint::_Explored).Field("_Pos", &MapPoint::_Pos);
  }
};
struct MiniMapDataClass {
  VELMORA_RECORD(MiniMapDataClass)
  std::vector<MapPoint> _Points;
  static void Describe(TypeBuilder<MiniMapDataClass>& t) {
    t.Field("_Points", &MiniMapDataClass::_Points);
  }
};
// _Data holds a complete JSON document as text. Inside the player record it is an ordinary JSON
// string, so its quotes are escaped a second time on saving, and a loader parses twice: the record
// first, then each section it took out of it.
struct ExtraDataClass {
  VELMORA_RECORD(ExtraDataClass)
  std::string _Name, _Data;
  static void Describe(TypeBuilder<ExtraDataClass>& t) {
    t.Field("_Name", &ExtraDataClass::_Name).Field("_Data", &ExtraDataClass::_Data);
  }
};
struct GameManagerData {
  VELMORA_RECORD(GameManagerData)
  int _PlayerLevel = 1;
  float _CurrentXp = 0;
  int _GameDifficlutiMultiplyer = 1;
  std::vector<ExtraDataClass> _ExtraData;
  int _Coin = 0;
  static void Describe(TypeBuilder<GameManagerData>& t) {
    t.Field("_PlayerLevel", &GameManagerData::_PlayerLevel)
        .Field("_CurrentXp", &GameManagerData::_CurrentXp)
        .Field("_GameDifficlutiMultiplyer", &GameManagerData::_GameDifficlutiMultiplyer)
        .Field("_ExtraData", &GameManagerData::_ExtraData)
        .Field("_Coin", &GameManagerData::_Coin);
  }
  // Replaces the text in place when the name is already there, so a name set only through these
  // methods appears once and keeps the position of its first save. The search is linear over the
  // handful of sections.
  void SetExtraData(const std::string& name, std::string data) {
    for (auto& e : _ExtraData) {
      if (e._Name == name) {
        e._Data = std::move(data);
        return;
      }
    }
    _ExtraData.push_back({name, std::move(data)});
  }
  // As the game's: the section's JSON written into its own text, reusing its room.
  template <class R>
  void SetExtraDataJson(std::string_view name, const R& record) {
    // An existing entry's string is handed to ToJson as the output. Only the first save of a name
    // goes through the push_back below, which builds a new string and may grow the list.
    for (auto& e : _ExtraData) {
      if (e._Name == name) {
        ToJson(record, e._Data);
        return;
      }
    }
    _ExtraData.push_back({std::string(name), ToJson(record)});
  }
  // Returns a reference into _ExtraData, good until the list grows or that entry is rewritten. An
  // unknown name is not an error: it yields a reference to one shared static string, so the return
  // never dangles.
  const std::string& GetExtraData(const std::string& name) const {
    static const std::string none;
    for (auto& e : _ExtraData) {
      if (e._Name == name) return e._Data;
    }
    return none;
  }
};

// Everything the managers keep, filled.
struct Progress {
  // The player's _ExtraData holds as text the same state the members below hold unpacked. The
  // savers rebuild the text from the members and the loaders fill the members from the text, so
  // after a change to a member the text is stale until the next save.
  GameManagerData player;
  InventoryClass inventory;
  SkillDataClass easySkills;
  SkillManagerClass skills;
  TalentsManagerClass talents;
  PetsClass pets, characters;
  QuestManagerClass quests;
  WorldClass levels;
  MiniMapDataClass map;
};

// The values are fixed, so two calls give equal records and the savers can be compared on separate
// copies. A value that differs from its field's default is what lets CheckSameDocument notice a
// loader that skipped it, such as level 17 against the default 1.
Progress MakeProgress() {
  Progress p;
  p.player._PlayerLevel = 17;
  p.player._CurrentXp = 412.75f;
  p.player._GameDifficlutiMultiplyer = 2;
  p.player._Coin = 98231;
  for (int i = 0; i < 28; ++i) {
    // The quotes in the name force the escaping path: item 0 is written as Item \"0\" in its
    // section, and those backslashes and quotes are escaped again in the player record. The modulo
    // 9 walks through all the item types, and the fractions need up to full float precision. Only
    // items 0, 3, 6 up to 27 have a variant name.
    p.inventory._Inventory.push_back({"Item \"" + std::to_string(i) + "\"", ItemType(i % 9), i < 6,
                                      1.5f * i, 0.1f * i, 100.f / (i + 1), 0.33333334f * i,
                                      i % 3 ? "" : "Variant" + std::to_string(i)});
  }
  // The last braces leave _Slot2 at its defaults, so an unfilled skill is part of the document
  // too.
  p.easySkills = {
      57.5f, true, true, false, {"Rinch", 10, 1.5f, 0.05f, 0}, {"Pistal", 12, 2, 0.1f, 1}, {}};
  for (int i = 0; i < 4; ++i) p.skills._Slots.push_back({i < 2, i});
  for (int i = 0; i < 12; ++i) p.skills._Skills.push_back({i % 2 == 0});
  for (int i = 0; i < 20; ++i) p.talents._Tallents.push_back({i < 7});
  p.pets = {3, {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}};
  p.characters = {1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
  p.quests = {5, QuestState::Start};
  p.levels = {9};
  // Every fourth point, starting with 0, is unexplored. The minus applies to the int i before the
  // multiplication, so point 0 gets y = 0 and not -0, which would be written differently.
  for (int i = 0; i < 40; ++i) p.map._Points.push_back({i % 4 != 0, {i * 3.25f, -i * 0.7f}});
  return p;
}

// ---- Through reflection

std::string SaveReflected(Progress& p) {
  // The order of these nine calls fixes the order of the sections in _ExtraData on a first save.
  // SaveByHand makes them in the same order, without which the two texts would not be equal.
  p.player.SetExtraData("Inventory", ToJson(p.inventory));
  p.player.SetExtraData("EasySkillManager", ToJson(p.easySkills));
  p.player.SetExtraData("SkillManager", ToJson(p.skills));
  p.player.SetExtraData("TallentManager", ToJson(p.talents));
  p.player.SetExtraData("PetManager", ToJson(p.pets));
  p.player.SetExtraData("CharacterManager", ToJson(p.characters));
  p.player.SetExtraData("QuestManager", ToJson(p.quests));
  p.player.SetExtraData("Levels", ToJson(p.levels));
  p.player.SetExtraData("MiniMap", ToJson(p.map));
  // The record goes last because its text includes the sections stored above; written earlier it
  // would carry the previous save's sections.
  return ToJson(p.player);
}

// The way the game's autosave writes: each section into its own text and the record through a
// writer kept from save to save, so repeated saves reuse their storage.
std::string_view SaveReflectedReusing(Progress& p, RecordJsonWriter& writer) {
  // Same sections in the same order as SaveReflected, so both give the same text for the same
  // progress.
  p.player.SetExtraDataJson("Inventory", p.inventory);
  p.player.SetExtraDataJson("EasySkillManager", p.easySkills);
  p.player.SetExtraDataJson("SkillManager", p.skills);
  p.player.SetExtraDataJson("TallentManager", p.talents);
  p.player.SetExtraDataJson("PetManager", p.pets);
  p.player.SetExtraDataJson("CharacterManager", p.characters);
  p.player.SetExtraDataJson("QuestManager", p.quests);
  p.player.SetExtraDataJson("Levels", p.levels);
  p.player.SetExtraDataJson("MiniMap", p.map);
  // The result is a view that owns no characters, so use or copy it before the writer writes again
  // or is destroyed.
  return writer.Write(p.player);
}

Progress LoadReflected(const std::string& text) {
  Progress p;
  // The player record must come first, since each section's text is looked up in the _ExtraData it
  // brings. Every section is then parsed as a document of its own.
  p.player = FromJson<GameManagerData>(text);
  p.inventory = FromJson<InventoryClass>(p.player.GetExtraData("Inventory"));
  p.easySkills = FromJson<SkillDataClass>(p.player.GetExtraData("EasySkillManager"));
  p.skills = FromJson<SkillManagerClass>(p.player.GetExtraData("SkillManager"));
  p.talents = FromJson<TalentsManagerClass>(p.player.GetExtraData("TallentManager"));
  p.pets = FromJson<PetsClass>(p.player.GetExtraData("PetManager"));
  p.characters = FromJson<PetsClass>(p.player.GetExtraData("CharacterManager"));
  p.quests = FromJson<QuestManagerClass>(p.player.GetExtraData("QuestManager"));
  p.levels = FromJson<WorldClass>(p.player.GetExtraData("Levels"));
  p.map = FromJson<MiniMapDataClass>(p.player.GetExtraData("MiniMap"));
  return p;
}

// ---- By hand with RapidJSON: the same document, the same shortest floats

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Formats the float itself because the writer's own Double would take it as a double and print the
// extra digits: 0.33333334f would come out as 0.3333333432674408. The shortest float form also
// turns 10.0f into "10". RawValue copies the text unchecked, so the value has to be finite for the
// result to be JSON. 32 characters are ample for a shortest float.
void Float(Writer& w, float f) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  w.RawValue(text, static_cast<size_t>(end - text), rapidjson::kNumberType);
}
// Passing the length spares a search for the terminator and keeps any zero character inside the
// string.
void Str(Writer& w, const std::string& s) {
  w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
}

// Gives `body` a new writer and returns what it wrote as a string. The body has to write exactly
// one complete value, as nothing here closes an object left open. Each call has its own buffer,
// which is part of the allocations counted for the by-hand saver.
template <class F>
std::string Written(F&& body) {
  rapidjson::StringBuffer buffer;
  Writer w(buffer);
  body(w);
  return std::string(buffer.GetString(), buffer.GetSize());
}

// Writes the value only; the caller has just written the key. The comma operator keeps each key
// and its value on one line and guarantees that the key is written first.
void Skill(Writer& w, const SkillClass& s) {
  w.StartObject();
  w.Key("_Name"), Str(w, s._Name);
  w.Key("_Damage"), Float(w, s._Damage);
  w.Key("_CriticleDamage"), Float(w, s._CriticleDamage);
  w.Key("_CriticleChance"), Float(w, s._CriticleChance);
  w.Key("_PresetIndex"), w.Int(s._PresetIndex);
  w.EndObject();
}
// Writes the key as well as the list, unlike Skill, so it must be called directly inside an open
// object.
void Unlocks(Writer& w, const char* key, const std::vector<UnlockClass>& list) {
  w.Key(key);
  w.StartArray();
  for (auto& u : list) {
    w.StartObject();
    w.Key("_Unlocked"), w.Bool(u._Unlocked);
    w.EndObject();
  }
  w.EndArray();
}
// Pets and characters share the record type, so both sections come from here. The unlock list is
// written as bare numbers, not as objects with a flag as in Unlocks.
std::string Pets(const PetsClass& p, const char* index) {
  return Written([&](Writer& w) {
    w.StartObject();
    w.Key(index), w.Int(p._CurrentPetIndex);
    w.Key("_PetsUnlock");
    w.StartArray();
    for (int v : p._PetsUnlock) w.Int(v);
    w.EndArray();
    w.EndObject();
  });
}

std::string SaveByHand(Progress& p) {
  // Each section is finished as its own text before the next begins, and the record is written at
  // the end from those texts. Keys have to follow the order of the records' Describe lists,
  // because the result is compared with the reflected text as a whole.
  p.player.SetExtraData("Inventory", Written([&](Writer& w) {
                          w.StartObject();
                          w.Key("_MaxSize"), w.Int(p.inventory._MaxSize);
                          w.Key("_Inventory");
                          w.StartArray();
                          for (auto& i : p.inventory._Inventory) {
                            w.StartObject();
                            w.Key("_Name"), Str(w, i._Name);
                            // The enum goes out as its number: item 10 has type 10 % 9 = 1, so a
                            // Helmet is written as 1.
                            w.Key("_Type"), w.Int64(static_cast<int64_t>(i._Type));
                            w.Key("_Equiped"), w.Bool(i._Equiped);
                            w.Key("_Damage"), Float(w, i._Damage);
                            w.Key("_Armor"), Float(w, i._Armor);
                            w.Key("_MaxHealth"), Float(w, i._MaxHealth);
                            w.Key("_HealthReGen"), Float(w, i._HealthReGen);
                            w.Key("_VariantName"), Str(w, i._VariantName);
                            w.EndObject();
                          }
                          w.EndArray();
                          w.EndObject();
                        }));
  p.player.SetExtraData("EasySkillManager", Written([&](Writer& w) {
                          const SkillDataClass& s = p.easySkills;
                          w.StartObject();
                          w.Key("_ManaValue"), Float(w, s._ManaValue);
                          w.Key("_Slot0Unlocked"), w.Bool(s._Slot0Unlocked);
                          w.Key("_Slot1Unlocked"), w.Bool(s._Slot1Unlocked);
                          w.Key("_Slot2Unlocked"), w.Bool(s._Slot2Unlocked);
                          // Skill writes the whole nested object as this key's value.
                          w.Key("_Slot0"), Skill(w, s._Slot0);
                          w.Key("_Slot1"), Skill(w, s._Slot1);
                          w.Key("_Slot2"), Skill(w, s._Slot2);
                          w.EndObject();
                        }));
  p.player.SetExtraData("SkillManager", Written([&](Writer& w) {
                          w.StartObject();
                          w.Key("_Slots");
                          w.StartArray();
                          for (auto& s : p.skills._Slots) {
                            w.StartObject();
                            w.Key("_Unlocked"), w.Bool(s._Unlocked);
                            w.Key("_SkillIndex"), w.Int(s._SkillIndex);
                            w.EndObject();
                          }
                          w.EndArray();
                          Unlocks(w, "_Skills", p.skills._Skills);
                          w.EndObject();
                        }));
  p.player.SetExtraData("TallentManager", Written([&](Writer& w) {
                          w.StartObject();
                          Unlocks(w, "_Tallents", p.talents._Tallents);
                          w.EndObject();
                        }));
  p.player.SetExtraData("PetManager", Pets(p.pets, "_CurrentPetIndex"));
  p.player.SetExtraData("CharacterManager", Pets(p.characters, "_CurrentPetIndex"));
  p.player.SetExtraData("QuestManager", Written([&](Writer& w) {
                          w.StartObject();
                          w.Key("_CurrentQuestIndex"), w.Int(p.quests._CurrentQuestIndex);
                          w.Key("_QuestState"), w.Int64(static_cast<int64_t>(p.quests._QuestState));
                          w.EndObject();
                        }));
  p.player.SetExtraData("Levels", Written([&](Writer& w) {
                          w.StartObject();
                          w.Key("_CurrentLevlIndex"), w.Int(p.levels._CurrentLevlIndex);
                          w.EndObject();
                        }));
  p.player.SetExtraData("MiniMap", Written([&](Writer& w) {
                          w.StartObject();
                          w.Key("_Points");
                          w.StartArray();
                          for (auto& point : p.map._Points) {
                            w.StartObject();
                            w.Key("_Explored"), w.Bool(point._Explored);
                            w.Key("_Pos");
                            w.StartObject();
                            w.Key("x"), Float(w, point._Pos.x);
                            w.Key("y"), Float(w, point._Pos.y);
                            w.EndObject();
                            w.EndObject();
                          }
                          w.EndArray();
                          w.EndObject();
                        }));
  // Runs after all SetExtraData calls because it copies the section texts. Str escapes them while
  // writing, so a section starting {"_MaxSize":28 becomes {\"_MaxSize\":28 within the string.
  return Written([&](Writer& w) {
    const GameManagerData& d = p.player;
    w.StartObject();
    w.Key("_PlayerLevel"), w.Int(d._PlayerLevel);
    w.Key("_CurrentXp"), Float(w, d._CurrentXp);
    w.Key("_GameDifficlutiMultiplyer"), w.Int(d._GameDifficlutiMultiplyer);
    w.Key("_ExtraData");
    w.StartArray();
    for (auto& e : d._ExtraData) {
      w.StartObject();
      w.Key("_Name"), Str(w, e._Name);
      w.Key("_Data"), Str(w, e._Data);
      w.EndObject();
    }
    w.EndArray();
    w.Key("_Coin"), w.Int(d._Coin);
    w.EndObject();
  });
}

// A careful hand-written reader: a key that is missing or of another kind keeps the default.
using Value = rapidjson::Value;
// A null result means the member is absent; a member whose value is JSON null still gives a
// pointer, and the kind tests in the callers then reject it. `object` must really be an object,
// since FindMember requires one, so the callers check that before they get here.
const Value* Get(const Value& object, const char* key) {
  auto it = object.FindMember(key);
  return it == object.MemberEnd() ? nullptr : &it->value;
}
// IsInt holds only for whole numbers that fit an int, so 2147483648 or 1.5 leaves `out` as it was
// instead of being cut down.
void Read(const Value& o, const char* key, int& out) {
  if (auto* v = Get(o, key); v && v->IsInt()) out = v->GetInt();
}
// Accepts any number, not only ones with a fraction: a damage of 10.0f is saved as 10, which
// RapidJSON reads as an integer, and a stricter test would lose it.
void Read(const Value& o, const char* key, float& out) {
  if (auto* v = Get(o, key); v && v->IsNumber()) out = v->GetFloat();
}
void Read(const Value& o, const char* key, bool& out) {
  if (auto* v = Get(o, key); v && v->IsBool()) out = v->GetBool();
}
// Assigns by length, so zero characters in the string survive.
void Read(const Value& o, const char* key, std::string& out) {
  if (auto* v = Get(o, key); v && v->IsString()) out.assign(v->GetString(), v->GetStringLength());
}
// The number is cast without checking that the enum has such a value; only its being an int is
// tested.
template <class E>
void ReadEnum(const Value& o, const char* key, E& out) {
  if (auto* v = Get(o, key); v && v->IsInt()) out = static_cast<E>(v->GetInt());
}
// A missing key or a value that is no array leaves the list untouched; an array replaces it
// entirely. An element that is not an object still adds a default entry, so the positions of those
// after it do not shift.
template <class T, class F>
void ReadList(const Value& o, const char* key, std::vector<T>& out, F&& element) {
  auto* v = Get(o, key);
  if (!v || !v->IsArray()) return;
  out.clear();
  // The element count is known from the document, so the list is allocated once; the SAX loader
  // has no such count and lets its lists grow.
  out.reserve(v->Size());
  for (auto& item : v->GetArray()) {
    out.emplace_back();
    if (item.IsObject()) element(item, out.back());
  }
}
// `fill` runs only when the text parsed and is an object, which is what Get relies on. On failure
// the target keeps its defaults; the callers here ignore the result, so one bad section does not
// stop the others from loading. The document dies on return, so `fill` has to copy what it keeps.
template <class F>
bool ParseSection(const std::string& text, F&& fill) {
  rapidjson::Document d;
  d.Parse(text.data(), text.size());
  if (d.HasParseError() || !d.IsObject()) return false;
  fill(d);
  return true;
}
// An absent or wrongly typed slot leaves the whole skill at its defaults, while a single bad
// member costs only that member.
void ReadSkill(const Value& o, const char* key, SkillClass& s) {
  auto* v = Get(o, key);
  if (!v || !v->IsObject()) return;
  Read(*v, "_Name", s._Name);
  Read(*v, "_Damage", s._Damage);
  Read(*v, "_CriticleDamage", s._CriticleDamage);
  Read(*v, "_CriticleChance", s._CriticleChance);
  Read(*v, "_PresetIndex", s._PresetIndex);
}
void ReadPets(const std::string& text, PetsClass& p) {
  ParseSection(text, [&](const Value& d) {
    Read(d, "_CurrentPetIndex", p._CurrentPetIndex);
    if (auto* v = Get(d, "_PetsUnlock"); v && v->IsArray()) {
      p._PetsUnlock.clear();
      // An entry that is no int becomes 0 instead of being dropped, so index n still belongs to
      // pet n.
      for (auto& b : v->GetArray()) p._PetsUnlock.push_back(b.IsInt() ? b.GetInt() : 0);
    }
  });
}

Progress LoadByHand(const std::string& text) {
  Progress p;
  rapidjson::Document d;
  d.Parse(text.data(), text.size());
  // The outer record is held to a stricter rule than the sections: without it there is nothing to
  // load, so the run ends here.
  if (d.HasParseError() || !d.IsObject()) std::abort();
  Read(d, "_PlayerLevel", p.player._PlayerLevel);
  Read(d, "_CurrentXp", p.player._CurrentXp);
  Read(d, "_GameDifficlutiMultiplyer", p.player._GameDifficlutiMultiplyer);
  // After this call the section texts are owned by the player record and no longer depend on the
  // document.
  ReadList(d, "_ExtraData", p.player._ExtraData, [](const Value& o, ExtraDataClass& e) {
    Read(o, "_Name", e._Name);
    Read(o, "_Data", e._Data);
  });
  Read(d, "_Coin", p.player._Coin);

  // From here on each section is parsed from the text just stored in _ExtraData, so these calls
  // have to follow the ReadList above. Among themselves their order does not matter, as each fills
  // a different member.
  ParseSection(p.player.GetExtraData("Inventory"), [&](const Value& o) {
    Read(o, "_MaxSize", p.inventory._MaxSize);
    ReadList(o, "_Inventory", p.inventory._Inventory, [](const Value& i, InventoryItem& item) {
      Read(i, "_Name", item._Name);
      ReadEnum(i, "_Type", item._Type);
      Read(i, "_Equiped", item._Equiped);
      Read(i, "_Damage", item._Damage);
      Read(i, "_Armor", item._Armor);
      Read(i, "_MaxHealth", item._MaxHealth);
      Read(i, "_HealthReGen", item._HealthReGen);
      Read(i, "_VariantName", item._VariantName);
    });
  });
  ParseSection(p.player.GetExtraData("EasySkillManager"), [&](const Value& o) {
    Read(o, "_ManaValue", p.easySkills._ManaValue);
    Read(o, "_Slot0Unlocked", p.easySkills._Slot0Unlocked);
    Read(o, "_Slot1Unlocked", p.easySkills._Slot1Unlocked);
    Read(o, "_Slot2Unlocked", p.easySkills._Slot2Unlocked);
    ReadSkill(o, "_Slot0", p.easySkills._Slot0);
    ReadSkill(o, "_Slot1", p.easySkills._Slot1);
    ReadSkill(o, "_Slot2", p.easySkills._Slot2);
  });
  const auto unlock = [](const Value& o, UnlockClass& u) { Read(o, "_Unlocked", u._Unlocked); };
  ParseSection(p.player.GetExtraData("SkillManager"), [&](const Value& o) {
    ReadList(o, "_Slots", p.skills._Slots, [](const Value& s, SlotClass& slot) {
      Read(s, "_Unlocked", slot._Unlocked);
      Read(s, "_SkillIndex", slot._SkillIndex);
    });
    ReadList(o, "_Skills", p.skills._Skills, unlock);
  });
  ParseSection(p.player.GetExtraData("TallentManager"),
               [&](const Value& o) { ReadList(o, "_Tallents", p.talents._Tallents, unlock); });
  ReadPets(p.player.GetExtraData("PetManager"), p.pets);
  ReadPets(p.player.GetExtraData("CharacterManager"), p.characters);
  ParseSection(p.player.GetExtraData("QuestManager"), [&](const Value& o) {
    Read(o, "_CurrentQuestIndex", p.quests._CurrentQuestIndex);
    ReadEnum(o, "_QuestState", p.quests._QuestState);
  });
  ParseSection(p.player.GetExtraData("Levels"),
               [&](const Value& o) { Read(o, "_CurrentLevlIndex", p.levels._CurrentLevlIndex); });
  ParseSection(p.player.GetExtraData("MiniMap"), [&](const Value& o) {
    ReadList(o, "_Points", p.map._Points, [](const Value& m, MapPoint& point) {
      Read(m, "_Explored", point._Explored);
      // The position is one level deeper, so its kind is checked before Read looks inside it. One
      // missing axis leaves only that axis at 0.
      if (auto* pos = Get(m, "_Pos"); pos && pos->IsObject()) {
        Read(*pos, "x", point._Pos.x);
        Read(*pos, "y", point._Pos.y);
      }
    });
  });
  return p;
}

// ---- Loading with RapidJSON's own SAX reader, the fastest honest way by hand: no document is
// built. The reader parses in place (in a reused copy of the text) and its events go to a reused
// flat list; the loader then walks that list and puts each value straight into its field.
class Pull {
 public:
  // None marks the state before the first Next and after the last event. It is distinct from Null,
  // which is a JSON null that was really in the text.
  enum class Kind {
    None,
    Null,
    Bool,
    Number,
    String,
    Key,
    StartObject,
    EndObject,
    StartArray,
    EndArray
  };

  explicit Pull(const std::string& text) {
    // The buffer and the event list belong to the thread, not to the object, and keep their
    // capacity from one Pull to the next. The price is that only one Pull per thread can be in use
    // at a time: making another overwrites the text and events the first still points to.
    thread_local std::vector<char> buffer;
    thread_local std::vector<Event> events;
    // Parsing in place writes the decoded strings over their source, so it needs a writable copy
    // of the text. It also needs the closing zero added below, since the stream finds its end by
    // it.
    buffer.assign(text.begin(), text.end());
    buffer.push_back('\0');
    events.clear();
    Collect collect{events};
    rapidjson::InsituStringStream stream(buffer.data());
    rapidjson::Reader reader;
    // An error may come after many events were already collected. Dropping them all makes a broken
    // text look empty, so the loaders never take half of it.
    if (reader.Parse<rapidjson::kParseInsituFlag>(stream, collect).IsError()) events.clear();
    events_ = &events;
  }
  // Moves to the next event; false at the end.
  bool Next() {
    // Resetting current_ at the end makes What() report None, so a loader that runs past the last
    // event sees no stale value.
    if (at_ >= events_->size()) {
      current_ = Event{};
      return false;
    }
    current_ = (*events_)[at_++];
    return true;
  }
  Kind What() const { return current_.kind; }
  std::string_view Text() const { return current_.text; }
  double Number() const { return current_.number; }
  // Integral means a whole number that fits an int, as decided by Collect, so the cast from double
  // in Take is exact.
  bool IsInt() const { return current_.kind == Kind::Number && current_.integral; }
  bool Flag() const { return current_.flag; }

  // Skips the value whose first event is the current one.
  void SkipValue() {
    // A plain value is a single event, so there is nothing to pass over. For a container it stops
    // on the matching end event. With {"a":[1]} the depth goes 1 at the object, 2 at the array,
    // back to 1 at its end and 0 at the object's end.
    if (current_.kind != Kind::StartObject && current_.kind != Kind::StartArray) return;
    int depth = 1;
    while (depth > 0 && Next()) {
      if (current_.kind == Kind::StartObject || current_.kind == Kind::StartArray) ++depth;
      if (current_.kind == Kind::EndObject || current_.kind == Kind::EndArray) --depth;
    }
  }
  // Reads the object whose StartObject is current: `field(key)` with the value's first event
  // current; it reads the value or returns false to have it skipped.
  template <class F>
  void Object(F&& field) {
    // When it returns, the EndObject is the current event, so the caller's next Next moves on to
    // whatever follows the object. A value of another kind is passed over whole, keeping the
    // position right.
    if (current_.kind != Kind::StartObject) return SkipValue();
    while (Next() && current_.kind == Kind::Key) {
      // Next replaces current_ with the value's event, so the key has to be taken out before
      // moving on.
      const std::string key(current_.text);
      if (!Next()) return;
      // A callback may return false only while the value's first event is still current. If it had
      // read part of a container first, SkipValue would start counting in the middle and lose the
      // place. One that returns true must have consumed the value up to its last event.
      if (!field(std::string_view(key))) SkipValue();
    }
  }
  // Reads the array whose StartArray is current, `element()` with each element's first event.
  template <class F>
  void Array(F&& element) {
    // Each call of `element` has to leave the last event of its element current. If it stopped
    // inside a nested array, that array's end would be taken for the end of this one.
    if (current_.kind != Kind::StartArray) return SkipValue();
    while (Next() && current_.kind != Kind::EndArray) element();
  }

 private:
  struct Event {
    Kind kind = Kind::None;
    // For strings and keys this points into the constructor's buffer and already holds the decoded
    // characters. It is valid until the next Pull on the thread, so whatever is kept must be
    // copied.
    std::string_view text;
    double number = 0;
    bool integral = false, flag = false;
  };
  // The reader's handler: writes down each event.
  struct Collect {
    // RapidJSON calls one method per token, and returning true tells it to go on. The list lives
    // outside the handler, so its storage outlasts the parse.
    std::vector<Event>& out;
    bool Add(Kind k) {
      out.push_back({k, {}, 0, false, false});
      return true;
    }
    bool Num(double d, bool integral) {
      out.push_back({Kind::Number, {}, d, integral, false});
      return true;
    }
    bool Null() { return Add(Kind::Null); }
    bool Bool(bool b) {
      out.push_back({Kind::Bool, {}, 0, false, b});
      return true;
    }
    bool Int(int i) { return Num(i, true); }
    // RapidJSON reports non-negative whole numbers here while they fit an unsigned. 2147483647 is
    // the largest int, so 2147483648 is kept as a number but not as an integral one, and an int
    // field refuses it just as IsInt does in the document reader.
    bool Uint(unsigned u) { return Num(u, u <= 2147483647u); }
    // The reader uses the 64-bit events only for numbers too large for the 32-bit ones, so none of
    // them fits an int. They can still be taken by a float field.
    bool Int64(int64_t i) { return Num(static_cast<double>(i), false); }
    bool Uint64(uint64_t u) { return Num(static_cast<double>(u), false); }
    bool Double(double d) { return Num(d, false); }
    // Called only when the reader is asked to pass numbers on as text, which the constructor does
    // not do.
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    // The characters stay where they are in the buffer and only a view is stored, so collecting a
    // string costs no copy.
    bool String(const char* str, rapidjson::SizeType length, bool) {
      out.push_back({Kind::String, std::string_view(str, length), 0, false, false});
      return true;
    }
    bool StartObject() { return Add(Kind::StartObject); }
    bool Key(const char* str, rapidjson::SizeType length, bool) {
      out.push_back({Kind::Key, std::string_view(str, length), 0, false, false});
      return true;
    }
    bool EndObject(rapidjson::SizeType) { return Add(Kind::EndObject); }
    bool StartArray() { return Add(Kind::StartArray); }
    bool EndArray(rapidjson::SizeType) { return Add(Kind::EndArray); }
  };

  const std::vector<Event>* events_ = nullptr;
  size_t at_ = 0;
  Event current_;
};

// The current value into `out` when it is of the field's kind; false (skip it) otherwise.
bool Take(Pull& p, int& out) {
  // Like the other overloads, it returns false without moving or touching `out`, which lets Object
  // skip the value and leaves the field at its default.
  if (!p.IsInt()) return false;
  out = static_cast<int>(p.Number());
  return true;
}
bool Take(Pull& p, float& out) {
  // Any number will do here, integral or not, because a whole float such as 12.0f is saved as 12.
  if (p.What() != Pull::Kind::Number) return false;
  out = static_cast<float>(p.Number());
  return true;
}
bool Take(Pull& p, bool& out) {
  if (p.What() != Pull::Kind::Bool) return false;
  out = p.Flag();
  return true;
}
bool Take(Pull& p, std::string& out) {
  if (p.What() != Pull::Kind::String) return false;
  // Copies the characters out of the shared buffer, which the next section's Pull will overwrite.
  out.assign(p.Text());
  return true;
}
// Goes through the int overload, so a fraction or an oversized number leaves the enum unchanged.
template <class E>
bool TakeEnum(Pull& p, E& out) {
  int i = 0;
  if (!Take(p, i)) return false;
  out = static_cast<E>(i);
  return true;
}
// Follows the rules of ReadList, so both loaders treat odd input alike: no array keeps the old
// list, and an element that is no object counts as a default entry.
template <class T, class F>
bool TakeList(Pull& p, std::vector<T>& out, F&& element) {
  if (p.What() != Pull::Kind::StartArray) return false;
  out.clear();
  p.Array([&] {
    out.emplace_back();
    if (p.What() == Pull::Kind::StartObject) {
      // The list does not grow while an element is being read, so out.back() is the same entry for
      // all of its keys.
      p.Object([&](std::string_view key) { return element(key, out.back()); });
    } else {
      p.SkipValue();
    }
  });
  return true;
}
// A manager's section: its own JSON text, read with `field(pull, key)`.
template <class F>
void SaxSection(const std::string& text, F&& field) {
  // A text that failed to parse has no events, so Next is false and the section's members keep
  // their defaults. The Pull lives only for this call, which frees the shared buffer for the next
  // section.
  Pull p(text);
  if (p.Next()) p.Object([&](std::string_view key) { return field(p, key); });
}
bool TakeSkill(Pull& p, SkillClass& s) {
  // The kind is tested before moving, so a false return leaves the value whole for the caller to
  // skip.
  if (p.What() != Pull::Kind::StartObject) return false;
  p.Object([&](std::string_view k) {
    if (k == "_Name") return Take(p, s._Name);
    if (k == "_Damage") return Take(p, s._Damage);
    if (k == "_CriticleDamage") return Take(p, s._CriticleDamage);
    if (k == "_CriticleChance") return Take(p, s._CriticleChance);
    if (k == "_PresetIndex") return Take(p, s._PresetIndex);
    return false;
  });
  return true;
}
void SaxPets(const std::string& text, PetsClass& pets) {
  Pull p(text);
  if (!p.Next()) return;
  p.Object([&](std::string_view k) {
    if (k == "_CurrentPetIndex") return Take(p, pets._CurrentPetIndex);
    // Both cases return false with the value unread: an unknown key, and an unlock list that is no
    // array.
    if (k != "_PetsUnlock" || p.What() != Pull::Kind::StartArray) return false;
    pets._PetsUnlock.clear();
    p.Array([&] {
      int v = 0;
      // A non-integer entry is stepped over and pushed as 0, the same as in ReadPets.
      if (!Take(p, v)) p.SkipValue();
      pets._PetsUnlock.push_back(v);
    });
    return true;
  });
}

Progress LoadBySax(const std::string& text) {
  Progress r;
  {
    // The inner scope ends this Pull before the sections are read, because their Pulls reuse its
    // buffer and events. By then the texts have been copied into r.player.
    Pull p(text);
    if (!p.Next() || p.What() != Pull::Kind::StartObject) std::abort();
    // Keys are handled in the order they arrive, so the loader does not depend on the saved order.
    // A key that occurs twice is taken twice, and the later value stays.
    p.Object([&](std::string_view k) {
      if (k == "_PlayerLevel") return Take(p, r.player._PlayerLevel);
      if (k == "_CurrentXp") return Take(p, r.player._CurrentXp);
      if (k == "_GameDifficlutiMultiplyer") return Take(p, r.player._GameDifficlutiMultiplyer);
      if (k == "_Coin") return Take(p, r.player._Coin);
      if (k == "_ExtraData") {
        return TakeList(p, r.player._ExtraData, [&](std::string_view f, ExtraDataClass& e) {
          if (f == "_Name") return Take(p, e._Name);
          if (f == "_Data") return Take(p, e._Data);
          return false;
        });
      }
      return false;
    });
  }
  // Each section callback follows one pattern: known keys hand the value to a Take function, any
  // other key returns false and is skipped whole, including nested lists. A save with additional
  // fields therefore still loads.
  SaxSection(r.player.GetExtraData("Inventory"), [&](Pull& p, std::string_view k) {
    if (k == "_MaxSize") return Take(p, r.inventory._MaxSize);
    if (k != "_Inventory") return false;
    return TakeList(p, r.inventory._Inventory, [&](std::string_view f, InventoryItem& item) {
      if (f == "_Name") return Take(p, item._Name);
      if (f == "_Type") return TakeEnum(p, item._Type);
      if (f == "_Equiped") return Take(p, item._Equiped);
      if (f == "_Damage") return Take(p, item._Damage);
      if (f == "_Armor") return Take(p, item._Armor);
      if (f == "_MaxHealth") return Take(p, item._MaxHealth);
      if (f == "_HealthReGen") return Take(p, item._HealthReGen);
      if (f == "_VariantName") return Take(p, item._VariantName);
      return false;
    });
  });
  SaxSection(r.player.GetExtraData("EasySkillManager"), [&](Pull& p, std::string_view k) {
    SkillDataClass& e = r.easySkills;
    if (k == "_ManaValue") return Take(p, e._ManaValue);
    if (k == "_Slot0Unlocked") return Take(p, e._Slot0Unlocked);
    if (k == "_Slot1Unlocked") return Take(p, e._Slot1Unlocked);
    if (k == "_Slot2Unlocked") return Take(p, e._Slot2Unlocked);
    if (k == "_Slot0") return TakeSkill(p, e._Slot0);
    if (k == "_Slot1") return TakeSkill(p, e._Slot1);
    if (k == "_Slot2") return TakeSkill(p, e._Slot2);
    return false;
  });
  auto unlocks = [](Pull& p, std::vector<UnlockClass>& out) {
    return TakeList(p, out, [&](std::string_view f, UnlockClass& u) {
      // The && keeps the contract of Object: for another key Take is not called, nothing is read,
      // and false has the value skipped.
      return f == "_Unlocked" && Take(p, u._Unlocked);
    });
  };
  SaxSection(r.player.GetExtraData("SkillManager"), [&](Pull& p, std::string_view k) {
    if (k == "_Skills") return unlocks(p, r.skills._Skills);
    if (k != "_Slots") return false;
    return TakeList(p, r.skills._Slots, [&](std::string_view f, SlotClass& slot) {
      if (f == "_Unlocked") return Take(p, slot._Unlocked);
      if (f == "_SkillIndex") return Take(p, slot._SkillIndex);
      return false;
    });
  });
  SaxSection(r.player.GetExtraData("TallentManager"), [&](Pull& p, std::string_view k) {
    return k == "_Tallents" && unlocks(p, r.talents._Tallents);
  });
  SaxPets(r.player.GetExtraData("PetManager"), r.pets);
  SaxPets(r.player.GetExtraData("CharacterManager"), r.characters);
  SaxSection(r.player.GetExtraData("QuestManager"), [&](Pull& p, std::string_view k) {
    if (k == "_CurrentQuestIndex") return Take(p, r.quests._CurrentQuestIndex);
    if (k == "_QuestState") return TakeEnum(p, r.quests._QuestState);
    return false;
  });
  SaxSection(r.player.GetExtraData("Levels"), [&](Pull& p, std::string_view k) {
    return k == "_CurrentLevlIndex" && Take(p, r.levels._CurrentLevlIndex);
  });
  SaxSection(r.player.GetExtraData("MiniMap"), [&](Pull& p, std::string_view k) {
    if (k != "_Points") return false;
    return TakeList(p, r.map._Points, [&](std::string_view f, MapPoint& point) {
      if (f == "_Explored") return Take(p, point._Explored);
      // The position is read with a nested Object call, which leaves its EndObject current. The
      // enclosing one then finds the next key of the point.
      if (f != "_Pos" || p.What() != Pull::Kind::StartObject) return false;
      p.Object([&](std::string_view axis) {
        if (axis == "x") return Take(p, point._Pos.x);
        if (axis == "y") return Take(p, point._Pos.y);
        return false;
      });
      return true;
    });
  });
  return r;
}

// Both ways must agree before anything is timed.
void CheckSameDocument() {
  // Separate copies are needed because a saver also stores the section texts in the progress it is
  // given.
  Progress a = MakeProgress(), b = MakeProgress();
  const std::string reflected = SaveReflected(a);
  const std::string byHand = SaveByHand(b);
  // Comparing the texts as a whole covers key order, float digits and escaping, so the timed
  // savers are known to produce the same bytes.
  if (reflected != byHand) {
    std::fprintf(stderr, "the two savers disagree:\n%s\n%s\n", reflected.c_str(), byHand.c_str());
    std::abort();
  }
  Progress x = LoadReflected(reflected), y = LoadByHand(reflected), z = LoadBySax(reflected);
  // Saving the loaded records again shows what a loader missed. The sections are rebuilt from the
  // loaded members, replacing the texts that came in with the record, so a skipped field would
  // appear with its default value and the texts would differ.
  if (SaveReflected(x) != reflected || SaveByHand(y) != reflected || SaveByHand(z) != reflected) {
    std::fprintf(stderr, "a loader lost data\n");
    std::abort();
  }
}

// ---- Benchmarks

void BM_SaveReflected(benchmark::State& state) {
  // One progress serves all iterations. The first save appends the nine sections, later ones
  // replace their texts, so the list stops growing after that. DoNotOptimize keeps the compiler
  // from dropping a result nobody reads.
  Progress p = MakeProgress();
  for (auto _ : state) benchmark::DoNotOptimize(SaveReflected(p));
}
void BM_SaveByHand(benchmark::State& state) {
  Progress p = MakeProgress();
  for (auto _ : state) benchmark::DoNotOptimize(SaveByHand(p));
}
void BM_LoadReflected(benchmark::State& state) {
  Progress p = MakeProgress();
  // The text is made once outside the timed loop, so only loading is measured.
  const std::string text = SaveReflected(p);
  for (auto _ : state) benchmark::DoNotOptimize(LoadReflected(text));
  // Counts the outer text once per load, although the sections in it are parsed a second time.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_LoadBySax(benchmark::State& state) {
  Progress p = MakeProgress();
  const std::string text = SaveReflected(p);
  for (auto _ : state) benchmark::DoNotOptimize(LoadBySax(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
void BM_LoadByHand(benchmark::State& state) {
  Progress p = MakeProgress();
  const std::string text = SaveReflected(p);
  for (auto _ : state) benchmark::DoNotOptimize(LoadByHand(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Interleaves both ways in short rounds so they see the same machine state; reports the ratio.
template <class Reflected, class ByHand>
void Ratio(benchmark::State& state, Reflected&& reflected, ByHand&& byHand) {
  using Clock = std::chrono::steady_clock;
  // Each iteration runs 50 operations one way and then 50 the other; with the 40 iterations
  // registered below that is 2000 of each.
  constexpr int kRound = 50;
  Clock::duration reflectedTime{}, byHandTime{};
  long long reflectedAllocations = 0, byHandAllocations = 0;
  for (auto _ : state) {
    // The counter is started and stopped around each way separately, so the allocations of one are
    // not charged to the other.
    VelmoraBench::AllocationCounter::Start();
    auto start = Clock::now();
    for (int i = 0; i < kRound; ++i) reflected();
    auto middle = Clock::now();
    reflectedAllocations += VelmoraBench::AllocationCounter::Stop();
    VelmoraBench::AllocationCounter::Start();
    middle = Clock::now();
    for (int i = 0; i < kRound; ++i) byHand();
    auto end = Clock::now();
    byHandAllocations += VelmoraBench::AllocationCounter::Stop();
    reflectedTime += middle - start;
    byHandTime += end - middle;
  }
  // Both ways run the same number of operations, so one divisor turns every total into a figure
  // per operation.
  const double rounds = static_cast<double>(state.iterations()) * kRound;
  state.counters["reflected_us"] =
      std::chrono::duration<double, std::micro>(reflectedTime).count() / rounds;
  state.counters["by_hand_us"] =
      std::chrono::duration<double, std::micro>(byHandTime).count() / rounds;
  // Divides the totals over all rounds and does not average the ratios of single rounds, so one
  // disturbed round weighs only by its length. Below 1 means the reflected way was faster.
  state.counters["ratio"] = std::chrono::duration<double>(reflectedTime).count() /
                            std::chrono::duration<double>(byHandTime).count();
  state.counters["reflected_allocs_per_op"] = static_cast<double>(reflectedAllocations) / rounds;
  state.counters["by_hand_allocs_per_op"] = static_cast<double>(byHandAllocations) / rounds;
}

void BM_SaveRatio(benchmark::State& state) {
  // Each ratio benchmark makes this check itself, so it holds even when a filter runs only one of
  // them.
  CheckSameDocument();
  Progress a = MakeProgress(), b = MakeProgress();
  Ratio(
      state, [&] { benchmark::DoNotOptimize(SaveReflected(a)); },
      [&] { benchmark::DoNotOptimize(SaveByHand(b)); });
}
// The autosave's way (kept buffers) against the same by-hand writer.
void BM_SaveReusingRatio(benchmark::State& state) {
  CheckSameDocument();
  Progress a = MakeProgress(), b = MakeProgress();
  // Declared outside the measured lambdas so that its storage lasts through all rounds.
  RecordJsonWriter writer;
  // Confirms that the reusing saver gives the same text as the plain one. It also warms up: `a`
  // has its nine sections and the writer has written once before the first timed round, so the
  // first-time allocations are not counted.
  if (SaveReflectedReusing(a, writer) != SaveReflected(b)) std::abort();
  Ratio(
      state, [&] { benchmark::DoNotOptimize(SaveReflectedReusing(a, writer)); },
      [&] { benchmark::DoNotOptimize(SaveByHand(b)); });
}
void BM_LoadRatio(benchmark::State& state) {
  CheckSameDocument();
  Progress p = MakeProgress();
  // Both loaders read this one text and build a new Progress each time, so they do equal work from
  // equal input.
  const std::string text = SaveReflected(p);
  Ratio(
      state, [&] { benchmark::DoNotOptimize(LoadReflected(text)); },
      [&] { benchmark::DoNotOptimize(LoadByHand(text)); });
}
// Against RapidJSON's SAX reader, the fastest way to read by hand.
void BM_LoadRatioVsSax(benchmark::State& state) {
  CheckSameDocument();
  Progress p = MakeProgress();
  const std::string text = SaveReflected(p);
  Ratio(
      state, [&] { benchmark::DoNotOptimize(LoadReflected(text)); },
      [&] { benchmark::DoNotOptimize(LoadBySax(text)); });
}
BENCHMARK(BM_SaveReflected);
BENCHMARK(BM_SaveByHand);
BENCHMARK(BM_LoadReflected);
BENCHMARK(BM_LoadByHand);
BENCHMARK(BM_LoadBySax);
// The count is fixed because each iteration already holds 100 operations. The library's own time
// column covers both ways together; the counters carry the separate figures.
BENCHMARK(BM_SaveRatio)->Iterations(40);
BENCHMARK(BM_SaveReusingRatio)->Iterations(40);
BENCHMARK(BM_LoadRatio)->Iterations(40);
BENCHMARK(BM_LoadRatioVsSax)->Iterations(40);

}  // namespace Velmora::SaveBench
