#pragma once
// Writes scenes and templates in the format SceneFiles reads (docs/files.md), from the reflection
// description: what a loaded file built reads back the same. References to entities of the written
// tree become local ids ("#e3"); a component reference names its entity, so it reads back as the
// first component of the field's type there. References to template entities that `files` loaded
// become their paths; any other reference leading out of the tree is written as null.
#include <string>

#include "velmora/host/files/json_value_writer.h"
#include "velmora/host/files/scene_files.h"

namespace Velmora {

// References and bound-event listeners as scene files write them. ReferenceText names one object
// ("" for none: a reference is then null, and a listener is left out).
class SceneReferenceWriter : public ReferenceWriter {
 public:
  void Reference(JsonWriter& writer, ObjectId id) const override;
  void Listeners(JsonWriter& writer, const BoundEventBase& event) const override;

 protected:
  virtual std::string ReferenceText(ObjectId id) const = 0;

 private:
  void WriteArgument(JsonWriter& writer, const Argument& argument) const;
};

std::string SceneToJson(const Scene& scene, const SceneFiles* files = nullptr);
std::string TemplateToJson(const Entity& entity, const SceneFiles* files = nullptr);

}  // namespace Velmora
