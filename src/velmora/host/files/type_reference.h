#pragma once
// The reference of every type files can name, written from the reflection descriptions: each
// registered component and data asset, and every record type their fields hold, with its fields
// (name, type, default, designer or run-time), enum names and bindable operations. Nothing lists
// fields again, so the reference cannot drift from the code.
#include <functional>
#include <string>

namespace Velmora {

// Markdown for docs/components.md. `about` gives a type's one-line description (from its header
// comment, say) or an empty text; `folder` the source folder it lives in, or an empty text for a
// type that is left out (one a test declares).
struct TypeReferenceSources {
  std::function<std::string(const std::string& type)> about;
  std::function<std::string(const std::string& type)> folder;
};
std::string TypeReferenceMarkdown(const TypeReferenceSources& sources);

}  // namespace Velmora
