// Writes docs/components.md from the reflection descriptions: velmora-reference SOURCE_ROOT OUT.
#include <cstdio>
#include <fstream>

#include "support/type_reference_sources.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora-reference SOURCE_ROOT OUT.md\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::ofstream out(argv[2], std::ios::binary);
  out << Velmora::TypeReferenceMarkdown(
      Velmora::Testing::ReadTypeReferenceSources(root / "src/velmora"));
  if (!out.flush()) {
    std::fprintf(stderr, "velmora-reference: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
