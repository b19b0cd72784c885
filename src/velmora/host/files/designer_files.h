#pragma once
// What a game folder's designer files are, told apart by their top-level key: "entities" (a
// scene), "entity" (a template), "type" (a data asset); and the component types they can name.
// The check, the schema and the scene editor's palettes all take them from here.
#include <string>
#include <vector>

#include "velmora/host/files/rapidjson_headers.h"

namespace Velmora {

struct TypeInfo;

enum class DesignerFileKind { Scene, Template, Asset, Other };

DesignerFileKind DesignerFileKindOf(const rapidjson::Value& document);

// Every .json file below the root but game.json, relative to the root, sorted.
std::vector<std::string> JsonFilesOf(const std::string& root);

struct DesignerFile {
  std::string path;  // relative to the game folder
  DesignerFileKind kind = DesignerFileKind::Other;
  std::string assetType;  // a data asset's "type"
};
// Each of JsonFilesOf, read to know its kind; a file that cannot be read or parsed is Other.
std::vector<DesignerFile> DesignerFilesOf(const std::string& root);

// The registered component types a file can make, by name, each once: a type registered a
// second time outside the namespace ("::FPSCounter") with nothing of its own is left out, being
// the same component to a designer (SameComponentAs says which).
std::vector<const TypeInfo*> FileComponentTypes();
// The base such a second spelling stands for, or null.
const TypeInfo* SameComponentAs(const TypeInfo& type);

}  // namespace Velmora
