#pragma once
// Writes scenes and templates in the format SceneFiles reads (docs/files.md), from the reflection
// description: what a loaded file built reads back the same. References to entities of the written
// tree become local ids ("#e3"); a component reference names its entity, so it reads back as the
// first component of the field's type there. References to template entities that `files` loaded
// become their paths; any other reference leading out of the tree is written as null.
#include <string>

#include "velmora/host/files/scene_files.h"

namespace Velmora {

std::string SceneToJson(const Scene& scene, const SceneFiles* files = nullptr);
std::string TemplateToJson(const Entity& entity, const SceneFiles* files = nullptr);

}  // namespace Velmora
