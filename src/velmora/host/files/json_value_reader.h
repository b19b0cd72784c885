#pragma once
// Fills a reflected value from a stream of JSON events (RapidJSON's SAX interface), without
// building a document first. Nesting is capped (kMaxDepth): the reader refuses to open anything
// deeper, which also bounds the parser's recursion, so deep text is refused, never a stack
// overflow. Records read only designer fields; unknown keys are skipped, so newer files load. The
// first problem stops the reading, and Error() names the place in the value
// ("_ExtraData[2]._Name").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "velmora/host/reflection/type_info.h"

namespace Velmora {

// Turns reference texts into objects. The default form serves save records: asset links resolve
// through the asset library; entity and component references are not saved, so only null is read.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Sets `field` (of `type`, an AssetRef) from an asset path; false with `error` set when refused.
  virtual bool Asset(std::string_view path, const ValueType& type, void* field, std::string& error);
  // Sets `field` (an EntityRef or ComponentRef) from a reference text.
  virtual bool Object(std::string_view reference, const ValueType& type, void* field,
                      std::string& error);
};

class JsonValueReader {
 public:
  // Reads one value of `type` into `target`. The resolver must outlive the reader.
  JsonValueReader(const ValueType& type, void* target, ReferenceResolver& resolver);
  // Reads one JSON object into a record (or an entity, component or asset: designer fields of the
  // whole base chain) of `type`.
  JsonValueReader(const TypeInfo& type, void* target, ReferenceResolver& resolver);
  // Unknown keys are refused instead of skipped (scene and asset files, where they are
  // misspellings).
  void RefuseUnknownKeys() { refuseUnknown_ = true; }

  // RapidJSON SAX handler.
  bool Null();
  bool Bool(bool value);
  bool Int(int value) { return Integer(value); }
  bool Uint(unsigned value) { return Integer(value); }
  bool Int64(int64_t value) { return Integer(value); }
  bool Uint64(uint64_t value);
  bool Double(double value);
  bool RawNumber(const char* text, unsigned length, bool copy);
  bool String(const char* text, unsigned length, bool copy);
  bool StartObject();
  bool Key(const char* text, unsigned length, bool copy);
  bool EndObject(unsigned memberCount);
  bool StartArray();
  bool EndArray(unsigned elementCount);

  bool Failed() const { return failed_; }
  // "place: what went wrong" (the place is left out at the top of the value).
  std::string Error() const;
  const std::string& ErrorPlace() const { return errorPlace_; }
  const std::string& ErrorMessage() const { return errorMessage_; }
  // Where the reading is now, for the parser's own errors.
  std::string Place() const;
  bool Done() const { return done_; }

  // The deepest nesting a file may use, skipped values included.
  static constexpr size_t kMaxDepth = 256;

 private:
  enum class FrameKind { Record, List, Components, Skip };
  struct Frame {
    FrameKind kind;
    const ValueType* type = nullptr;   // List: the list; Components: the vector/colour type
    const TypeInfo* record = nullptr;  // Record
    void* target = nullptr;
    size_t count = 0;                  // List: elements begun; Components: positional values
    const std::string* key = nullptr;  // Record: the field being read; Components: component name
    size_t depth = 0;                  // Skip: open containers
    size_t nextField = 0;              // Record: where the next key is most likely declared
  };
  struct Slot {
    const ValueType* type = nullptr;   // neither type nor record: skip the value
    const TypeInfo* record = nullptr;  // the top-level object of the TypeInfo form
    void* target = nullptr;
    bool failed = false;
    bool Skip() const { return !type && !record; }
  };

  Slot Next();
  // The slot a plain (non-object) value fills: a value reference's constant, else `slot` itself.
  Slot Scalar(Slot slot);
  bool Finish();  // a value ended; true when it was the last one
  bool Fail(std::string message);
  bool Mismatch(const Slot& slot, const char* found);
  bool Push(Frame frame);
  bool Integer(int64_t value);
  bool PutInteger(const Slot& slot, int64_t value);
  bool PutDouble(const Slot& slot, double value);
  bool Skipping() const { return !frames_.empty() && frames_.back().kind == FrameKind::Skip; }

  ReferenceResolver& resolver_;
  Slot root_;
  std::vector<Frame> frames_;
  Slot pending_;  // the slot a Record or Components frame's key chose
  bool havePending_ = false;
  bool started_ = false;
  bool done_ = false;
  bool refuseUnknown_ = false;
  bool failed_ = false;
  std::string errorPlace_;
  std::string errorMessage_;
  std::string skippedKey_;  // the unknown key whose value is being skipped
};

// The field named `key` of a record (its own fields) or of an entity, component or asset (`self` is
// then the Object*; its base chain is searched), and where it lives inside `self`.
const FieldInfo* FindFieldOf(const TypeInfo& type, void* self, std::string_view key, void*& where);

// "Score" of "Game::Score": type names as designers know them.
std::string ShortTypeName(const std::string& name);

// "outer.inner" or "outer[2]"; either may be empty.
std::string JoinPlace(const std::string& outer, const std::string& inner);

}  // namespace Velmora
