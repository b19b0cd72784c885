#pragma once
// A JSON Schema (draft 2020-12) of the designer files, written from the reflection descriptions:
// game.json, scene files, template files and data-asset files, with every registered component
// and asset type, its designer fields, their types and enum names. An editor given this schema
// completes and checks scene files as they are typed. Designer files may hold comments, which
// JSON Schema tools do not read: strip them before validating.
#include <string>

namespace Velmora {

std::string SceneSchemaJson();

}  // namespace Velmora
