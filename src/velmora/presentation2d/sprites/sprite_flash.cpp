#include "velmora/presentation2d/sprites/sprite_flash.h"

#include <vector>

#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// The sprites under a flash, with the tint each had before it: a few at a time.
struct SpriteFlashTints {
  struct Entry {
    ObjectId renderer;
    Color tint;
    int running = 0;
  };
  SpriteFlashTints() { entries.reserve(16); }
  Entry* Find(ObjectId id) {
    for (Entry& e : entries) {
      if (e.renderer == id) return &e;
    }
    return nullptr;
  }
  std::vector<Entry> entries;
};

}  // namespace

void BeginSpriteFlash(SpriteRenderer& renderer, Color flash) {
  auto& tints = renderer.GetWorld().State<SpriteFlashTints>();
  const ObjectId id = Handle<SpriteRenderer>(renderer).Id();
  SpriteFlashTints::Entry* entry = tints.Find(id);
  if (!entry) {
    // Sprites whose flash never ended (their scene went first) leave their place here.
    std::erase_if(tints.entries, [](const SpriteFlashTints::Entry& e) {
      return !Handle<SpriteRenderer>::FromId(e.renderer);
    });
    entry = &tints.entries.emplace_back(SpriteFlashTints::Entry{id, renderer.color, 0});
  }
  ++entry->running;
  renderer.color = flash;
}

void EndSpriteFlash(SpriteRenderer& renderer) {
  auto& tints = renderer.GetWorld().State<SpriteFlashTints>();
  SpriteFlashTints::Entry* entry = tints.Find(Handle<SpriteRenderer>(renderer).Id());
  if (!entry) return;
  renderer.color = entry->tint;
  if (--entry->running > 0) return;
  std::erase_if(tints.entries, [entry](const SpriteFlashTints::Entry& e) { return &e == entry; });
}

}  // namespace Velmora
