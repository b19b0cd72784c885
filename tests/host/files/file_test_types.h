/*
 * Supplies assets, a record and components whose Describe functions bind field and operation names
 * to members, so that tests can fill them from text. FileTestHealth brings the field kinds
 * together and notes what its operations and life-cycle hooks saw, so a test can check both what
 * was loaded and when. The assets and components are registered by name at start-up; the record is
 * reached through the fields that hold it.
 */
#pragma once
// Component and asset types the file tests load by name. Named apart from the game's own types,
// since every test shares one type registry.
#include <string>
#include <vector>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/events/bound_event.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/scene/entity.h"

namespace Velmora::FileTest {

// The values have a gap: 1 names nothing, so a number read for this enum is a value and not a
// position.
enum class Kind { Plain = 0, Boss = 2 };

struct FileTestValue : DataAsset {
  VELMORA_OBJECT(FileTestValue, DataAsset)
  float _Value = 0;
  // Links to its own type, so assets can form chains or even a ring.
  std::shared_ptr<FileTestValue> _Next;
  static void Describe(TypeBuilder<FileTestValue>& t) {
    t.Field("_Value", &FileTestValue::_Value).Field("_Next", &FileTestValue::_Next);
  }
};

struct FileTestLabel : DataAsset {
  VELMORA_OBJECT(FileTestLabel, DataAsset)
  std::string _Text;
  static void Describe(TypeBuilder<FileTestLabel>& t) { t.Field("_Text", &FileTestLabel::_Text); }
};

struct FileTestDrop {
  VELMORA_RECORD(FileTestDrop)
  std::string _Name;
  // An entry that leaves the count out stands for one.
  int _Count = 1;
  Handle<Entity> _Spot;
  static void Describe(TypeBuilder<FileTestDrop>& t) {
    t.Field("_Name", &FileTestDrop::_Name)
        .Field("_Count", &FileTestDrop::_Count)
        .Field("_Spot", &FileTestDrop::_Spot);
  }
};

class FileTestMarker : public Component {
  VELMORA_OBJECT(FileTestMarker, Component)
 public:
  int _Order = 0;
  static void Describe(TypeBuilder<FileTestMarker>& t) {
    t.Field("_Order", &FileTestMarker::_Order);
  }
};

class FileTestHealth : public Component {
  VELMORA_OBJECT(FileTestHealth, Component)
 public:
  float _MaxHealth = 100;
  int _Lives = 3;
  Kind _Kind = Kind::Plain;
  std::string _Label;
  Vector3 _Offset{0, 0, 0};
  Color _Tint = Color::White();
  Handle<Entity> _Target;
  Handle<FileTestMarker> _Buddy;
  std::vector<Handle<Entity>> _Points;
  std::vector<FileTestDrop> _Drops;
  std::shared_ptr<FileTestValue> _Value;
  // The same type as _Target, so only the field name tells the two apart.
  Handle<Entity> _Prefab;
  BoundEvent<> _OnDie;
  BoundEvent<float> _OnHit;
  float _current = 0;  // run-time

  // From here down the members are not in Describe: files cannot set them, and the methods below
  // fill them for tests to read.
  float healed = 0;
  // Stays -1 until OnCreate copies _MaxHealth. With 250 in a file, 250 here means the fields were
  // set before creation, and 100 means they came too late.
  float maxHealthAtCreate = -1;
  int enables = 0;
  std::string loadedScene;
  std::vector<std::string> calls;

  void Heal(float amount) {
    healed += amount;
    calls.push_back("Heal");
  }
  void Die() { calls.push_back("Die"); }
  void Greet(const std::string& text) { calls.push_back("Greet " + text); }
  void Watch(Entity& entity) { calls.push_back("Watch " + entity.Name()); }

  // The order here is the order in which fields are listed, and the inspector tests count on
  // _MaxHealth first, _Lives second and _current last.
  static void Describe(TypeBuilder<FileTestHealth>& t) {
    t.Field("_MaxHealth", &FileTestHealth::_MaxHealth)
        .Field("_Lives", &FileTestHealth::_Lives)
        .Field("_Kind", &FileTestHealth::_Kind)
        .Field("_Label", &FileTestHealth::_Label)
        .Field("_Offset", &FileTestHealth::_Offset)
        .Field("_Tint", &FileTestHealth::_Tint)
        .Field("_Target", &FileTestHealth::_Target)
        .Field("_Buddy", &FileTestHealth::_Buddy)
        .Field("_Points", &FileTestHealth::_Points)
        .Field("_Drops", &FileTestHealth::_Drops)
        .Field("_Value", &FileTestHealth::_Value)
        .Field("_Prefab", &FileTestHealth::_Prefab)
        .Field("_OnDie", &FileTestHealth::_OnDie)
        .Field("_OnHit", &FileTestHealth::_OnHit)
        .RunTime("_current", &FileTestHealth::_current);
    t.Operation("Heal", &FileTestHealth::Heal)
        .Operation("Die", &FileTestHealth::Die)
        .Operation("Greet", &FileTestHealth::Greet)
        .Operation("Watch", &FileTestHealth::Watch);
  }

 protected:
  void OnCreate() override { maxHealthAtCreate = _MaxHealth; }
  void OnEnable() override { ++enables; }
  void OnSceneLoaded(const std::string& scene) override { loadedScene = scene; }
};

// Each source file that includes this header gets its own copy and registers again. Register must
// therefore return true for a type it already holds, or the && would stop the registrations after
// it.
[[maybe_unused]] static const bool kFileTestTypes =
    TypeRegistry::Register<FileTestValue>() && TypeRegistry::Register<FileTestLabel>() &&
    TypeRegistry::Register<FileTestHealth>() && TypeRegistry::Register<FileTestMarker>();

}  // namespace Velmora::FileTest
