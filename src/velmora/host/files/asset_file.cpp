/*
 * Reads data assets from JSON, refreshes known ones in place and writes them back as text. Both
 * loading and reloading go through ReadAssetFile, which makes an object from the file's type name
 * and then fills its fields. Links met on the way call AssetLibrary::Load, which can come back
 * here for another file, so one load may pull in a chain of assets. The library's entry for a path
 * therefore has to be right while fields are still being read.
 */
#include "velmora/host/files/asset_file.h"

#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/folder_path.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/files/json_value_writer.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {
namespace {

// Links inside an asset file load the assets they name, from the same game folder.
class AssetFileLinks : public ReferenceResolver {
 public:
  explicit AssetFileLinks(const std::string& folder) : folder_(folder) {}
  bool Asset(std::string_view path, const ValueType& type, void* field,
             std::string& error) override {
    // Faults from the linked file are turned into an error text and a false return, the form in
    // which this interface reports failure.
    std::shared_ptr<DataAsset> asset;
    try {
      asset = AssetLibrary::Load(folder_, std::string(path));
    } catch (const Fault& fault) {
      error = fault.what();
      return false;
    }
    // The linked asset was already loaded by now, so it stays in the library even when its type
    // does not suit the field.
    if (!type.setAsset(field, asset)) {
      error = "\"" + std::string(path) + "\" is a " + asset->Type().name + ", not a " +
              ShortTypeName(type.refTargetName);
      return false;
    }
    return true;
  }
  bool Object(std::string_view, const ValueType&, void*, std::string& error) override {
    error = "data assets cannot refer to entities or components";
    return false;
  }

 private:
  // Held by reference: the string must outlive the resolver, which ReadAssetFile keeps as a local
  // for one read.
  const std::string& folder_;
};

// Reads an asset file; `registerFirst` makes it known by its path while its fields are read.
std::shared_ptr<DataAsset> ReadAssetFile(const std::string& folder, const std::string& path,
                                         bool registerFirst);

}  // namespace

std::shared_ptr<DataAsset> LoadAssetFile(const std::string& folder, const std::string& path) {
  // Registering first is what ends a cycle. If a.json links to b.json and b.json links back, the
  // second lookup of a.json finds the instance still being filled instead of loading it again
  // without end.
  return ReadAssetFile(folder, path, true);
}

void ReloadAssetFile(const std::string& folder, const std::string& path) {
  const std::shared_ptr<DataAsset> known = AssetLibrary::Find(path);
  if (!known) {
    LoadAssetFile(folder, path);
    return;
  }
  AssetLibrary::Remove(path);  // read as a new asset first: a bad file changes nothing
  std::shared_ptr<DataAsset> fresh;
  try {
    fresh = ReadAssetFile(folder, path, false);
  } catch (...) {
    AssetLibrary::Register(path, known);
    throw;
  }
  // Values cannot be copied between different types. Whoever holds the old asset keeps it; lookups
  // by path get the new one from here on.
  if (&fresh->Type() != &known->Type()) {
    AssetLibrary::Register(path, fresh);
    return;
  }
  Object& from = *fresh;
  // These pointers lead into `fresh`, so it has to stay alive until the copy below is done. The
  // two walks are paired by position: the third field visited in `fresh` goes to the third visited
  // in `known`.
  std::vector<std::pair<const FieldInfo*, void*>> values;
  from.Type().ForEachField(from, [&](const FieldInfo& f, void* at) { values.push_back({&f, at}); });
  size_t i = 0;
  Object& into = *known;
  into.Type().ForEachField(into, [&](const FieldInfo& f, void* at) {
    const auto& [field, value] = values[i++];
    // Only designer fields that can be assigned are copied; the other fields of the known asset
    // keep their present values.
    if (f.designer && field == &f && f.type->assign) f.type->assign(at, value);
  });
  AssetLibrary::Register(path, known);
}

namespace {

std::shared_ptr<DataAsset> ReadAssetFile(const std::string& folder, const std::string& path,
                                         bool registerFirst) {
  const std::string full = PathInFolder(folder, path);
  RequireGameFile(full, path);
  const std::string text = Storage::ReadText(full);
  rapidjson::Document document;
  ParseDesignerJson(document, text, path);
  if (!document.IsObject()) {
    throw Fault(path + ": expected an object, found " + JsonKindName(document));
  }
  const TypeInfo* type = nullptr;
  // Points into `document`. The fields are only remembered here and read after the loop, because
  // "fields" may come before "type" and cannot be read without it.
  const rapidjson::Value* fields = nullptr;
  for (auto& member : document.GetObject()) {
    const std::string key(member.name.GetString(), member.name.GetStringLength());
    if (key == "type") {
      if (!member.value.IsString()) {
        throw Fault(path + ": type: expected a string, found " + JsonKindName(member.value));
      }
      const std::string name(member.value.GetString(), member.value.GetStringLength());
      type = TypeRegistry::Find(name);
      if (!type) throw Fault(path + ": type \"" + name + "\": unknown asset type");
      if (type->category != TypeCategory::Asset || !type->createObject) {
        throw Fault(path + ": type \"" + name + "\": not a data asset type that files can make");
      }
    } else if (key == "fields") {
      fields = &member.value;
    } else {
      throw Fault(path + ": \"" + key + "\": unknown key (expected \"type\" and \"fields\")");
    }
  }
  if (!type) throw Fault(path + ": no \"type\"");
  // The category check above is what makes this downcast valid. A file without "fields" gives an
  // asset with its initial values.
  std::shared_ptr<DataAsset> asset(static_cast<DataAsset*>(type->createObject().release()));
  // Registered before its fields are read, so assets that link to each other share instances.
  if (registerFirst) AssetLibrary::Register(path, asset);
  try {
    if (fields) {
      AssetFileLinks links(folder);
      JsonValueReader reader(*type, static_cast<Object*>(asset.get()), links);
      reader.RefuseUnknownKeys();
      ReadDocumentValue(*fields, reader, path, "fields");
    }
  } catch (...) {
    // During a reload this asset was never registered, so the comparison keeps the cleanup from
    // removing an entry that belongs to another instance.
    if (AssetLibrary::Find(path) == asset) AssetLibrary::Remove(path);
    throw;
  }
  return asset;
}

}  // namespace

// Writes just the two top-level keys that ReadAssetFile accepts.
std::string AssetToJson(const DataAsset& asset) {
  rapidjson::StringBuffer buffer;
  JsonWriter writer(buffer);
  writer.StartObject();
  writer.Key("type");
  writer.String(asset.Type().name.c_str());
  writer.Key("fields");
  writer.StartObject();
  WriteJsonFields(writer, asset.Type(), static_cast<const Object*>(&asset));
  writer.EndObject();
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace Velmora
