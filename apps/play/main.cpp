// Placeholder until the player lands: reports that it cannot play yet.
#include <cstdio>

int main() {
  std::fprintf(stderr, "velmora-play: not built yet\n");
  return 1;
}
