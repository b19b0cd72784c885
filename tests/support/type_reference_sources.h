#pragma once
// Where the component reference finds what reflection does not hold: a type's one-line
// description (the comment above its declaration, or else its header's opening comment) and the
// folder it lives in, read from the sources under src/velmora.
#include <filesystem>

#include "velmora/host/files/type_reference.h"

namespace Velmora::Testing {

TypeReferenceSources ReadTypeReferenceSources(const std::filesystem::path& sourceRoot);

}  // namespace Velmora::Testing
