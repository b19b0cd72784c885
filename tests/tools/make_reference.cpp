// Writes docs/components.md from the reflection descriptions: velmora-reference SOURCE_ROOT OUT,
// or the designer-file schema: velmora-reference --schema OUT.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "support/type_reference_sources.h"
#include "velmora/host/files/scene_schema.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora-reference SOURCE_ROOT OUT.md | --schema OUT.json\n");
    return 2;
  }
  // Opening truncates the output before the sources are read. Binary mode keeps line ends as the
  // generators wrote them on every platform.
  std::ofstream out(argv[2], std::ios::binary);
  if (std::strcmp(argv[1], "--schema") == 0) {
    out << Velmora::SceneSchemaJson();
  } else {
    const std::filesystem::path root = argv[1];
    out << Velmora::TypeReferenceMarkdown(
        Velmora::Testing::ReadTypeReferenceSources(root / "src/velmora"));
  }
  // Buffered text may reach the disk only here, so this catches late write errors as well as a
  // file that could not be opened.
  if (!out.flush()) {
    std::fprintf(stderr, "velmora-reference: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
