// Scene files from arbitrary bytes: a load either builds the scene or fails with one error and
// leaves no entity behind; it never crashes. What loads, written and loaded again, writes the same.
// The game folder holds the samples' templates and assets (so seeds made from the samples' scenes
// get past the loader) and a few files of its own; saves go to the run's own storage folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_storage.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/files/scene_writer.h"
#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

struct FuzzValue : DataAsset {
  VELMORA_OBJECT(FuzzValue, DataAsset)
  float _Value = 0;
  std::shared_ptr<FuzzValue> _Next;
  static void Describe(TypeBuilder<FuzzValue>& t) {
    t.Field("_Value", &FuzzValue::_Value).Field("_Next", &FuzzValue::_Next);
  }
};

struct FuzzItem {
  VELMORA_RECORD(FuzzItem)
  std::string _Name;
  Handle<Entity> _Spot;
  std::vector<FuzzItem> _Inner;
  static void Describe(TypeBuilder<FuzzItem>& t) {
    t.Field("_Name", &FuzzItem::_Name)
        .Field("_Spot", &FuzzItem::_Spot)
        .Field("_Inner", &FuzzItem::_Inner);
  }
};

class FuzzPart : public Component {
  VELMORA_OBJECT(FuzzPart, Component)
 public:
  int _Order = 0;
  static void Describe(TypeBuilder<FuzzPart>& t) { t.Field("_Order", &FuzzPart::_Order); }
};

class FuzzThing : public Component {
  VELMORA_OBJECT(FuzzThing, Component)
 public:
  bool _Flag = false;
  int _Count = 0;
  float _Speed = 0;
  std::string _Label;
  Vector3 _Offset{};
  Color _Tint;
  Handle<Entity> _Target;
  Handle<FuzzPart> _Part;
  std::vector<Handle<Entity>> _Points;
  std::vector<FuzzItem> _Items;
  std::shared_ptr<FuzzValue> _Value;
  BoundEvent<> _OnDone;
  BoundEvent<float> _OnHit;
  int _tang = 0;
  void Add(int n) { _tang += n; }
  void Hit(float) {}
  void Say(const std::string&) {}
  void Touch(Entity&) {}
  static void Describe(TypeBuilder<FuzzThing>& t) {
    t.Field("_Flag", &FuzzThing::_Flag)
        .Field("_Count", &FuzzThing::_Count)
        .Field("_Speed", &FuzzThing::_Speed)
        .Field("_Label", &FuzzThing::_Label)
        .Field("_Offset", &FuzzThing::_Offset)
        .Field("_Tint", &FuzzThing::_Tint)
        .Field("_Target", &FuzzThing::_Target)
        .Field("_Part", &FuzzThing::_Part)
        .Field("_Points", &FuzzThing::_Points)
        .Field("_Items", &FuzzThing::_Items)
        .Field("_Value", &FuzzThing::_Value)
        .Field("_OnDone", &FuzzThing::_OnDone)
        .Field("_OnHit", &FuzzThing::_OnHit)
        .RunTime("_tang", &FuzzThing::_tang);
    t.Operation("Add", &FuzzThing::Add)
        .Operation("Hit", &FuzzThing::Hit)
        .Operation("Say", &FuzzThing::Say)
        .Operation("Touch", &FuzzThing::Touch);
  }
};

VELMORA_REGISTER(FuzzValue);
VELMORA_REGISTER(FuzzPart);
VELMORA_REGISTER(FuzzThing);

std::string g_folder;

void WriteFile(const std::string& relative, const std::string& text) {
  const std::filesystem::path path = std::filesystem::path(g_folder) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace
}  // namespace Velmora

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace Velmora;
  namespace fs = std::filesystem;
  g_folder = Fuzzing::ScratchFolder() + "/game";
  // Everything the samples' scenes name, without their scenes, recordings and tools.
  std::error_code ec;
  for (const auto& game : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "games", ec)) {
    for (const auto& part : fs::directory_iterator(game.path(), ec)) {
      const std::string name = part.path().filename().string();
      if (!part.is_directory() || name == "scenes" || name == "input" || name == "tools") continue;
      std::error_code copyError;
      fs::copy(part.path(), fs::path(g_folder) / name,
               fs::copy_options::recursive | fs::copy_options::skip_existing, copyError);
    }
  }
  // A small game folder for the links the inputs may name.
  WriteFile("values/a.json",
            R"({"type": "FuzzValue", "fields": {"_Value": 1, "_Next": "values/b.json"}})");
  WriteFile("values/b.json", R"({"type": "FuzzValue", "fields": {"_Value": 2}})");
  WriteFile("values/bad.json", R"({"type": "FuzzValue", "fields": {"_Valu": 1}})");
  WriteFile("templates/t.json", R"({"entity": {"name": "T", "components": [{"type": "FuzzThing",
      "fields": {"_Target": "T/Eye"}}], "children": [{"name": "Eye", "components": [{"type": "FuzzPart"}]}]}})");
  WriteFile("templates/u.json", R"({"entity": {"template": "templates/t.json", "name": "U"}})");
  WriteFile("templates/loop.json",
            R"({"entity": {"children": [{"template": "templates/loop.json"}]}})");
  return 0;
}

namespace Velmora {
namespace {

// Transforms normalise the rotations they are given, which for some quaternions flips the last
// digit back and forth; rotations are compared by the unit tests instead.
std::string WithoutRotations(std::string text) {
  const std::string key = "\"rotation\":{";
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    text.erase(at, text.find('}', at) + 1 - at);
  }
  return text;
}

// Loads `text` into a fresh world and writes it back; "" when it does not load.
std::string LoadAndWrite(std::string_view text, bool& failed) {
  World world;
  SceneFiles files(world, g_folder);
  failed = false;
  Scene& scene = world.LoadSceneFrom("Fuzz", [&](World&, Scene& s) {
    try {
      files.LoadSceneText(s, "fuzz.json", text);
    } catch (const Fault&) {
      failed = true;
      throw;
    }
  });
  const std::string written = failed ? "" : SceneToJson(scene, &files);
  world.Step(1.f / 60.f);  // the deferred clean-up of a failed load runs here
  if (failed && (world.LiveEntityCount() != 0 || world.GetLog().FaultCount() != 1))
    __builtin_trap();
  return written;
}

}  // namespace
}  // namespace Velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Velmora;
  bool failed = false;
  const std::string once =
      LoadAndWrite(std::string_view(reinterpret_cast<const char*>(data), size), failed);
  if (failed) return 0;
  const std::string twice = LoadAndWrite(once, failed);
  if (failed) __builtin_trap();
  const std::string thrice = LoadAndWrite(twice, failed);
  if (failed || WithoutRotations(thrice) != WithoutRotations(twice)) __builtin_trap();
  return 0;
}
