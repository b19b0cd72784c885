// Save records from arbitrary bytes: reading either works or throws one Fault, and whatever was
// read writes back to a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_storage.h"
#include "velmora/core/save/game_data.h"
#include "velmora/host/assets/data_asset.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

enum class Mood { Calm, Angry };

struct Link : DataAsset {
  VELMORA_OBJECT(Link, DataAsset)
};

struct Entry {
  VELMORA_RECORD(Entry)
  std::string _Name;
  int _Count = 1;
  float _Weight = 0.5f;
  std::vector<Entry> _Inner;  // records may nest as deep as a file likes
  static void Describe(TypeBuilder<Entry>& t) {
    t.Field("_Name", &Entry::_Name)
        .Field("_Count", &Entry::_Count)
        .Field("_Weight", &Entry::_Weight)
        .Field("_Inner", &Entry::_Inner);
  }
};

struct Record {
  VELMORA_RECORD(Record)
  bool _Flag = false;
  int _Level = 1;
  float _Xp = 0;
  double _Precise = 0;
  std::string _Text;
  Mood _Mood = Mood::Calm;
  Vector2 _Spot{};
  Vector3 _Place{};
  Vector4 _Wide{};
  Quaternion _Turn{1, 0, 0, 0};
  Color _Tint;
  Entry _Main;
  std::vector<Entry> _Entries;
  std::vector<std::vector<float>> _Grid;
  std::shared_ptr<Link> _Link;
  Handle<Entity> _Target;
  static void Describe(TypeBuilder<Record>& t) {
    t.Field("_Flag", &Record::_Flag)
        .Field("_Level", &Record::_Level)
        .Field("_Xp", &Record::_Xp)
        .Field("_Precise", &Record::_Precise)
        .Field("_Text", &Record::_Text)
        .Field("_Mood", &Record::_Mood)
        .Field("_Spot", &Record::_Spot)
        .Field("_Place", &Record::_Place)
        .Field("_Wide", &Record::_Wide)
        .Field("_Turn", &Record::_Turn)
        .Field("_Tint", &Record::_Tint)
        .Field("_Main", &Record::_Main)
        .Field("_Entries", &Record::_Entries)
        .Field("_Grid", &Record::_Grid)
        .Field("_Link", &Record::_Link)
        .Field("_Target", &Record::_Target);
  }
};

// Read, write, read again: the second text must equal the first.
template <class R>
void RoundTrip(std::string_view text) {
  R record{};
  try {
    RecordFromJson(TypeOf<R>(), &record, text, "fuzz.json");
  } catch (const Fault&) {
    return;
  }
  const std::string once = ToJson(record);
  R again{};
  RecordFromJson(TypeOf<R>(), &again, once, "again.json");  // must not throw
  if (ToJson(again) != once) __builtin_trap();
}

}  // namespace
}  // namespace Velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Velmora::Fuzzing::ScratchFolder();  // nothing may reach the per-user data folder
  // Asset links resolve through a world's asset library: one world serves the whole run.
  static Velmora::World* const world = new Velmora::World();
  (void)world;
  Velmora::AssetLibrary::Register("values/link.json", std::make_shared<Velmora::Link>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Velmora::RoundTrip<Velmora::Record>(text);
  Velmora::RoundTrip<Velmora::GameData::Data>(text);
  return 0;
}
