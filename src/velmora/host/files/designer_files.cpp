#include "velmora/host/files/designer_files.h"

#include <algorithm>
#include <filesystem>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/json_document.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/storage/storage.h"

namespace Velmora {

DesignerFileKind DesignerFileKindOf(const rapidjson::Value& document) {
  if (!document.IsObject()) return DesignerFileKind::Other;
  if (document.HasMember("entities")) return DesignerFileKind::Scene;
  if (document.HasMember("entity")) return DesignerFileKind::Template;
  if (document.HasMember("type")) return DesignerFileKind::Asset;
  return DesignerFileKind::Other;
}

std::vector<std::string> JsonFilesOf(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    const std::string relative = fs::relative(it->path(), root, ec).generic_string();
    if (relative != "game.json") files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<DesignerFile> DesignerFilesOf(const std::string& root) {
  std::vector<DesignerFile> out;
  for (std::string& path : JsonFilesOf(root)) {
    DesignerFile file;
    file.path = std::move(path);
    try {
      rapidjson::Document document;
      ParseDesignerJson(document, Storage::ReadText(root + "/" + file.path), file.path);
      file.kind = DesignerFileKindOf(document);
      if (file.kind == DesignerFileKind::Asset && document["type"].IsString()) {
        file.assetType = document["type"].GetString();
      }
    } catch (const Fault&) {
      file.kind = DesignerFileKind::Other;
    }
    out.push_back(std::move(file));
  }
  return out;
}

const TypeInfo* SameComponentAs(const TypeInfo& type) {
  if (!type.base || type.name != "::" + type.base->name) return nullptr;
  return type.fields.empty() && type.operations.empty() ? type.base : nullptr;
}

std::vector<const TypeInfo*> FileComponentTypes() {
  std::vector<const TypeInfo*> types;
  for (const TypeInfo* type : TypeRegistry::All()) {
    if (type->createObject && type->category == TypeCategory::Component && !SameComponentAs(*type))
      types.push_back(type);
  }
  std::sort(types.begin(), types.end(),
            [](const TypeInfo* a, const TypeInfo* b) { return a->name < b->name; });
  return types;
}

}  // namespace Velmora
