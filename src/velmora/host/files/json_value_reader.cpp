#include "velmora/host/files/json_value_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/format/float_text.h"
#include "velmora/host/math/types.h"
#include "velmora/host/reflection/type_builder.h"

namespace Velmora {
namespace {

// Frames point into these arrays for their current key, so the strings must outlive the frames.
// Their order must match the component order in ComponentOf.
const std::string kVectorNames[4] = {"x", "y", "z", "w"};
const std::string kColorNames[4] = {"r", "g", "b", "a"};

const std::string* ComponentNames(ValueKind kind) {
  return kind == ValueKind::Color ? kColorNames : kVectorNames;
}

// The index must be from 0 to ComponentCount(kind) - 1; it is not checked here. Index 3 is w for a
// Quaternion and a for a Color.
float* ComponentOf(ValueKind kind, void* value, int index) {
  switch (kind) {
    case ValueKind::Vector2:
      return &(*static_cast<Vector2*>(value))[index];
    case ValueKind::Vector3:
      return &(*static_cast<Vector3*>(value))[index];
    case ValueKind::Vector4:
      return &(*static_cast<Vector4*>(value))[index];
    case ValueKind::Quaternion: {
      auto& q = *static_cast<Quaternion*>(value);
      float* parts[4] = {&q.x, &q.y, &q.z, &q.w};
      return parts[index];
    }
    case ValueKind::Color: {
      auto& c = *static_cast<Color*>(value);
      float* parts[4] = {&c.r, &c.g, &c.b, &c.a};
      return parts[index];
    }
    default:
      return nullptr;
  }
}

bool IsObjectType(const TypeInfo& type) { return type.category != TypeCategory::Record; }

// Switches a value reference's mode field (an int or a bool) to `mode`.
void SetMode(const TypeInfo& record, void* target, const std::string& field, int64_t mode) {
  // A mode field that is missing, or is neither a bool nor an int, leaves the record as it was. A
  // bool takes any nonzero mode as true.
  void* where = nullptr;
  const FieldInfo* info = FindFieldOf(record, target, field, where);
  if (!info) return;
  if (info->type->kind == ValueKind::Bool) *static_cast<bool*>(where) = mode != 0;
  if (info->type->kind == ValueKind::Int) *static_cast<int*>(where) = static_cast<int>(mode);
}

}  // namespace

// For an object type, `self` must be an Object pointer passed as void*, since it is cast straight
// back to Object. `where` is written only when a field is found.
const FieldInfo* FindFieldOf(const TypeInfo& type, void* self, std::string_view key, void*& where) {
  if (!IsObjectType(type)) {
    for (const FieldInfo& f : type.fields) {
      if (f.name == key) {
        where = f.access(self);
        return &f;
      }
    }
    return nullptr;
  }
  // The walk starts at the given type and goes up, so a derived field wins over a base field of
  // the same name. fromObject turns the Object pointer into the one this level's access expects; a
  // level without it yields no fields.
  for (const TypeInfo* t = &type; t; t = t->base) {
    for (const FieldInfo& f : t->fields) {
      if (f.name == key && t->fromObject) {
        where = f.access(t->fromObject(static_cast<Object*>(self)));
        return &f;
      }
    }
  }
  return nullptr;
}

// Game::Items::Sword becomes Sword; a name without :: is returned whole.
std::string ShortTypeName(const std::string& name) {
  const size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Finds the asset by path, then leaves the type check to setAsset: when that returns false, the
// message names both the asset's type and the wanted one.
bool ReferenceResolver::Asset(std::string_view path, const ValueType& type, void* field,
                              std::string& error) {
  std::shared_ptr<DataAsset> asset = AssetLibrary::Find(std::string(path));
  if (!asset) {
    error = "\"" + std::string(path) + "\" is not a known asset";
    return false;
  }
  if (!type.setAsset(field, asset)) {
    error = "\"" + std::string(path) + "\" is a " + asset->Type().name + ", not a " +
            ShortTypeName(type.refTargetName);
    return false;
  }
  return true;
}

bool ReferenceResolver::Object(std::string_view, const ValueType&, void*, std::string& error) {
  error = "entity and component references are not read from records (only null)";
  return false;
}

JsonValueReader::JsonValueReader(const ValueType& type, void* target, ReferenceResolver& resolver)
    : resolver_(resolver) {
  root_.type = &type;
  root_.target = target;
  // A head start for the usual depth, not a limit; Push enforces kMaxDepth.
  frames_.reserve(8);
}

// With a TypeInfo as root the text must hold an object: the root slot has a record but no type,
// and the handlers other than StartObject refuse that.
JsonValueReader::JsonValueReader(const TypeInfo& type, void* target, ReferenceResolver& resolver)
    : resolver_(resolver) {
  root_.record = &type;
  root_.target = target;
  frames_.reserve(8);
}

std::string JsonValueReader::Place() const {
  std::string place;
  for (const Frame& f : frames_) {
    switch (f.kind) {
      case FrameKind::Record:
      case FrameKind::Components:
        if (f.key) {
          if (!place.empty()) place += '.';
          place += *f.key;
        }
        break;
      case FrameKind::List:
        // Next has already counted the element being read, so its index is count - 1: a list under
        // the key items with count 2 gives items[1].
        if (f.count > 0) place += "[" + std::to_string(f.count - 1) + "]";
        break;
      case FrameKind::Skip:
        return JoinPlace(place, skippedKey_);
    }
  }
  return place;
}

// Returns false in every case, so a handler can return it directly. The place is taken at once,
// before the frames change, and a later failure does not replace the first.
bool JsonValueReader::Fail(std::string message) {
  if (!failed_) {
    failed_ = true;
    errorPlace_ = Place();
    errorMessage_ = std::move(message);
  }
  return false;
}

std::string JsonValueReader::Error() const {
  return errorPlace_.empty() ? errorMessage_ : errorPlace_ + ": " + errorMessage_;
}

// A dot goes between names but not before an index: items and [2] give items[2], then items[2] and
// name give items[2].name.
std::string JoinPlace(const std::string& outer, const std::string& inner) {
  if (outer.empty()) return inner;
  if (inner.empty()) return outer;
  return inner.front() == '[' ? outer + inner : outer + "." + inner;
}

// Sends a plain value or an array aimed at a value reference on to its constant field, after
// setting the mode to match. Null and StartObject do not call this, so an object is read as the
// record's own members. A failed or empty slot has no type and comes back unchanged.
JsonValueReader::Slot JsonValueReader::Scalar(Slot slot) {
  if (!slot.type || slot.type->kind != ValueKind::Record) return slot;
  const TypeInfo& record = slot.type->record();
  if (!record.shortForm) return slot;
  // A plain value where a value reference stands: its constant.
  const ShortForm& form = *record.shortForm;
  SetMode(record, slot.target, form.mode, form.constantMode);
  void* where = nullptr;
  const FieldInfo* constant = FindFieldOf(record, slot.target, form.constant, where);
  if (!constant) return slot;
  Slot redirected;
  redirected.type = constant->type;
  redirected.target = where;
  return redirected;
}

bool JsonValueReader::Mismatch(const Slot& slot, const char* found) {
  const std::string expected = slot.record ? "an object"
                               : slot.type ? std::string(ValueKindName(slot.type->kind))
                                           : std::string("nothing");
  return Fail("expected " + expected + ", found " + found);
}

// This also bounds the recursion of a recursive parser or of Accept, since a refused start event
// stops them from going deeper.
bool JsonValueReader::Push(Frame frame) {
  if (frames_.size() >= kMaxDepth) return Fail("nested deeper than the file allows");
  frames_.push_back(frame);
  return true;
}

JsonValueReader::Slot JsonValueReader::Next() {
  if (frames_.empty()) {
    if (started_) return {};
    started_ = true;
    return root_;
  }
  Frame& top = frames_.back();
  switch (top.kind) {
    case FrameKind::Record:
      havePending_ = false;
      return pending_;
    case FrameKind::Components: {
      if (havePending_) {
        havePending_ = false;
        return pending_;
      }
      const int index = static_cast<int>(top.count++);
      if (index >= VectorPartCount(top.type->kind)) {
        top.key = nullptr;
        Slot failed;
        failed.failed = !Fail("more than " + std::to_string(VectorPartCount(top.type->kind)) +
                              " components for a " + ValueKindName(top.type->kind));
        return failed;
      }
      top.key = &ComponentNames(top.type->kind)[index];
      Slot slot;
      slot.type = ValueTypeOf<float>();
      slot.target = ComponentOf(top.type->kind, top.target, index);
      return slot;
    }
    case FrameKind::List: {
      const ValueType& list = *top.type;
      list.resize(top.target, top.count + 1);
      Slot slot;
      slot.type = list.element();
      slot.target = list.at(top.target, top.count);
      ++top.count;
      return slot;
    }
    case FrameKind::Skip:
      return {};
  }
  return {};
}

// A list frame keeps its count, so an error found just after an element still names that element.
bool JsonValueReader::Finish() {
  if (frames_.empty()) {
    done_ = true;
  } else if (frames_.back().kind != FrameKind::List) {
    frames_.back().key = nullptr;  // between members: a parse error belongs to the object
  }
  return true;
}

// Null clears asset, entity and component references and leaves floating-point values alone; other
// kinds refuse it, a value reference included, as Scalar is not applied.
bool JsonValueReader::Null() {
  if (Skipping()) return true;
  const Slot slot = Next();
  if (slot.failed) return false;
  if (slot.Skip()) return Finish();
  if (slot.type) {
    switch (slot.type->kind) {
      case ValueKind::AssetRef:
        slot.type->setAsset(slot.target, nullptr);
        return Finish();
      case ValueKind::EntityRef:
      case ValueKind::ComponentRef:
        slot.type->setRef(slot.target, ObjectId{});
        return Finish();
      case ValueKind::Float:
      case ValueKind::Double:
        return Finish();  // a non-finite number was written as null: keep the new value's
      default:
        break;
    }
  }
  return Mismatch(slot, "null");
}

bool JsonValueReader::Bool(bool value) {
  if (Skipping()) return true;
  const Slot slot = Scalar(Next());
  if (slot.failed) return false;
  if (slot.Skip()) return Finish();
  if (!slot.type || slot.type->kind != ValueKind::Bool) return Mismatch(slot, "true or false");
  *static_cast<bool*>(slot.target) = value;
  return Finish();
}

bool JsonValueReader::Integer(int64_t value) {
  if (Skipping()) return true;
  const Slot slot = Scalar(Next());
  if (slot.failed) return false;
  return PutInteger(slot, value);
}

// Values up to 9223372036854775807 take the exact path. One more goes on as a double, which
// PutDouble then refuses for an int or an enum.
bool JsonValueReader::Uint64(uint64_t value) {
  if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return Integer(static_cast<int64_t>(value));
  }
  return Double(static_cast<double>(value));
}

bool JsonValueReader::Double(double value) {
  if (Skipping()) return true;
  const Slot slot = Scalar(Next());
  if (slot.failed) return false;
  return PutDouble(slot, value);
}

bool JsonValueReader::PutInteger(const Slot& slot, int64_t value) {
  if (slot.Skip()) return Finish();
  if (!slot.type) return Mismatch(slot, "a number");
  switch (slot.type->kind) {
    case ValueKind::Int:
      // Checked before the cast, which would otherwise change the value: 2147483648 is one too
      // many for a 32-bit int.
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return Fail(std::to_string(value) + " is out of range for an int");
      }
      *static_cast<int*>(slot.target) = static_cast<int>(value);
      return Finish();
    case ValueKind::Enum:
      slot.type->setEnum(slot.target, value);
      return Finish();
    // Whole numbers beyond 2^24 can round here: 16777217 is stored as 16777216.
    case ValueKind::Float:
      *static_cast<float*>(slot.target) = static_cast<float>(value);
      return Finish();
    case ValueKind::Double:
      *static_cast<double*>(slot.target) = static_cast<double>(value);
      return Finish();
    default:
      return Mismatch(slot, "a number");
  }
}

bool JsonValueReader::PutDouble(const Slot& slot, double value) {
  if (slot.Skip()) return Finish();
  if (!slot.type) return Mismatch(slot, "a number");
  switch (slot.type->kind) {
    case ValueKind::Int:
    case ValueKind::Enum:
      // 2^62: far outside every int, and exact as a double.
      if (value != std::floor(value) || std::fabs(value) > 4.6e18) {
        char text[kFloatTextMax];
        char* end = FloatToChars(text, value);
        return Fail("expected an integer, found " + std::string(text, end));
      }
      return PutInteger(slot, static_cast<int64_t>(value));
    case ValueKind::Float:
      if (std::fabs(value) > std::numeric_limits<float>::max()) {
        return Fail("number out of range for a float");
      }
      *static_cast<float*>(slot.target) = static_cast<float>(value);
      return Finish();
    case ValueKind::Double:
      *static_cast<double*>(slot.target) = value;
      return Finish();
    default:
      return Mismatch(slot, "a number");
  }
}

bool JsonValueReader::RawNumber(const char* text, unsigned length, bool) {
  if (Skipping()) return true;
  const Slot slot = Scalar(Next());
  if (slot.failed) return false;
  if (slot.Skip()) return Finish();
  const char* end = text + length;
  if (slot.type && slot.type->kind == ValueKind::Float) {
    // Straight from the text, so the shortest form reads back to the very same float.
    float value = 0;
    auto [ptr, ec] = FloatFromChars(text, end, value);
    if (ec != std::errc() || ptr != end) {
      return Fail("number " + std::string(text, length) + " out of range for a float");
    }
    *static_cast<float*>(slot.target) = value;
    return Finish();
  }
  int64_t integer = 0;
  if (auto [ptr, ec] = std::from_chars(text, end, integer); ec == std::errc() && ptr == end) {
    return PutInteger(slot, integer);
  }
  double value = 0;
  auto [ptr, ec] = FloatFromChars(text, end, value);
  if (ec != std::errc() || ptr != end) {
    return Fail("number " + std::string(text, length) + " out of range");
  }
  return PutDouble(slot, value);
}

bool JsonValueReader::String(const char* text, unsigned length, bool) {
  if (Skipping()) return true;
  const Slot slot = Scalar(Next());
  if (slot.failed) return false;
  if (slot.Skip()) return Finish();
  if (!slot.type) return Mismatch(slot, "a string");
  std::string error;
  switch (slot.type->kind) {
    case ValueKind::String:
      static_cast<std::string*>(slot.target)->assign(text, length);
      return Finish();
    case ValueKind::Enum: {
      // An enum by name; numbers are read by PutInteger.
      const std::string_view name(text, length);
      const EnumNames* names = slot.type->enumNames ? slot.type->enumNames() : nullptr;
      if (!names) return Fail(slot.type->name + " has no names: give its number");
      const std::optional<int64_t> value = names->ValueOf(name);
      if (!value) {
        return Fail("\"" + std::string(name) + "\" is not a name of " + slot.type->name + " (" +
                    names->List() + ")");
      }
      slot.type->setEnum(slot.target, *value);
      return Finish();
    }
    case ValueKind::AssetRef:
      // The resolver stores into the field itself; when it returns false, its message becomes the
      // reader's error.
      if (!resolver_.Asset(std::string_view(text, length), *slot.type, slot.target, error)) {
        return Fail(error);
      }
      return Finish();
    case ValueKind::EntityRef:
    case ValueKind::ComponentRef:
      if (!resolver_.Object(std::string_view(text, length), *slot.type, slot.target, error)) {
        return Fail(error);
      }
      return Finish();
    default:
      return Mismatch(slot, "a string");
  }
}

bool JsonValueReader::StartObject() {
  // Skipped content pushes no further frames: one Skip frame counts its open levels in depth. They
  // still count toward kMaxDepth, so unread parts cannot nest without bound.
  if (Skipping()) {
    ++frames_.back().depth;
    if (frames_.size() + frames_.back().depth > kMaxDepth) {
      return Fail("nested deeper than the file allows");
    }
    return true;
  }
  const Slot slot = Next();
  if (slot.failed) return false;
  if (slot.Skip()) return Push({.kind = FrameKind::Skip, .depth = 1});
  if (slot.record)
    return Push({.kind = FrameKind::Record, .record = slot.record, .target = slot.target});
  switch (slot.type->kind) {
    case ValueKind::Record:
      return Push(
          {.kind = FrameKind::Record, .record = &slot.type->record(), .target = slot.target});
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Quaternion:
    case ValueKind::Color:
      return Push({.kind = FrameKind::Components, .type = slot.type, .target = slot.target});
    case ValueKind::Event:
      // With refuseUnknown_ set, data for an event is an error; otherwise it is passed over whole
      // and the event is not touched.
      if (refuseUnknown_) return Fail("bound event listeners are read only as a component's field");
      return Push({.kind = FrameKind::Skip, .depth = 1});
    default:
      return Mismatch(slot, "an object");
  }
}

bool JsonValueReader::Key(const char* text, unsigned length, bool) {
  if (Skipping()) return true;
  Frame& top = frames_.back();
  const std::string_view key(text, length);
  pending_ = {};
  havePending_ = true;
  if (top.kind == FrameKind::Components) {
    const int n = VectorPartCount(top.type->kind);
    const std::string* names = ComponentNames(top.type->kind);
    top.key = nullptr;
    for (int i = 0; i < n; ++i) {
      if (names[i] != key) continue;
      top.key = &names[i];
      pending_.type = ValueTypeOf<float>();
      pending_.target = ComponentOf(top.type->kind, top.target, i);
    }
    if (!top.key && refuseUnknown_) {
      return Fail("\"" + std::string(key) + "\" is not a component of a " +
                  ValueKindName(top.type->kind));
    }
    return true;
  }
  // Record: the keys usually come in declared order, so try the next field first.
  const TypeInfo& record = *top.record;
  if (record.shortForm && key == "asset") {
    // {"asset": path} where a value reference stands: the asset it reads.
    const ShortForm& form = *record.shortForm;
    SetMode(record, top.target, form.mode, form.assetMode);
    void* where = nullptr;
    if (const FieldInfo* asset = FindFieldOf(record, top.target, form.asset, where)) {
      top.key = &asset->name;
      pending_.type = asset->type;
      pending_.target = where;
      return true;
    }
  }
  void* where = nullptr;
  const FieldInfo* field = nullptr;
  if (!IsObjectType(record) && top.nextField < record.fields.size() &&
      record.fields[top.nextField].name == key) {
    field = &record.fields[top.nextField];
    where = field->access(top.target);
    ++top.nextField;
  } else {
    field = FindFieldOf(record, top.target, key, where);
    if (field && !IsObjectType(record))
      top.nextField = static_cast<size_t>(field - &record.fields[0]) + 1;
  }
  top.key = field ? &field->name : nullptr;
  if (field && !field->designer) field = nullptr;
  if (!field) {
    if (refuseUnknown_) {
      const bool runTime = top.key != nullptr;
      top.key = nullptr;
      return Fail(
          "\"" + std::string(key) + "\": " +
          (runTime ? "a run-time field, not set in files" : "unknown field of " + record.name));
    }
    top.key = nullptr;
    skippedKey_.assign(key);
    return true;  // skipped: a key of a newer version, or a run-time field
  }
  pending_.type = field->type;
  pending_.target = where;
  return true;
}

bool JsonValueReader::EndObject(unsigned) {
  Frame& top = frames_.back();
  if (top.kind == FrameKind::Skip) {
    if (--top.depth > 0) return true;
  }
  if (top.kind == FrameKind::Components && top.count > 0 &&
      top.count < static_cast<size_t>(VectorPartCount(top.type->kind))) {
    top.key = nullptr;
    return Fail("expected " + std::to_string(VectorPartCount(top.type->kind)) + " numbers for a " +
                ValueKindName(top.type->kind));
  }
  frames_.pop_back();
  return Finish();
}

bool JsonValueReader::StartArray() {
  if (Skipping()) {
    ++frames_.back().depth;
    if (frames_.size() + frames_.back().depth > kMaxDepth) {
      return Fail("nested deeper than the file allows");
    }
    return true;
  }
  // Arrays go through Scalar too, so [1, 2, 3] can fill a value reference whose constant is a
  // Vector3.
  const Slot slot = Scalar(Next());
  if (slot.failed) return false;
  if (slot.Skip()) return Push({.kind = FrameKind::Skip, .depth = 1});
  // A slot with a record has no type, so this test must come before the switch reads slot.type.
  if (slot.record) return Mismatch(slot, "an array");
  switch (slot.type->kind) {
    case ValueKind::List:
      // Emptied first, so the elements read replace the old ones instead of following them, and []
      // leaves an empty list.
      slot.type->resize(slot.target, 0);
      return Push({.kind = FrameKind::List, .type = slot.type, .target = slot.target});
    case ValueKind::Vector2:
    case ValueKind::Vector3:
    case ValueKind::Vector4:
    case ValueKind::Quaternion:
    case ValueKind::Color:
      return Push({.kind = FrameKind::Components, .type = slot.type, .target = slot.target});
    case ValueKind::Event:
      if (refuseUnknown_) return Fail("bound event listeners are read only as a component's field");
      return Push({.kind = FrameKind::Skip, .depth = 1});
    default:
      return Mismatch(slot, "an array");
  }
}

// The frame knows its own kind, so one closing routine serves objects and arrays; the count passed
// in is not used.
bool JsonValueReader::EndArray(unsigned) { return EndObject(0); }

}  // namespace Velmora
