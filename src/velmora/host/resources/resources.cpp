/*
 * Finds assets by name and shares them, with all state kept in the current world. Load checks the
 * name, then asks the registered assets, the cache, the folders, the built-in sounds and, for
 * fonts, the system folder. Whatever it finds goes into the cache under the name alone, and Answer
 * then picks the asset that fits the requested type. A name can therefore be loaded as a texture
 * first and as a sprite later without a second read.
 */
#include "velmora/host/resources/resources.h"

#include <filesystem>
#include <map>

#include "velmora/host/core/fault.h"
#include "velmora/host/files/folder_path.h"
#include "velmora/host/resources/built_in_resources.h"
#include "velmora/host/resources/resource_files.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

namespace {

using ResourceFiles::Kind;

const char* const kSystemFontFolder = "/usr/share/fonts/truetype/open-sans";

// One name's assets; a picture answers as a texture and as a sprite.
struct Entry {
  std::shared_ptr<DataAsset> main;
  // Filled by LoadFile for picture files, or by Answer on first demand for a registered texture.
  std::shared_ptr<Sprite> sprite;
};

struct State {
  std::vector<std::string> folders;
  std::map<std::string, std::shared_ptr<DataAsset>> registered;
  // Also holds an entry for each registered name that was loaded, so a sprite made from it is
  // kept.
  std::map<std::string, Entry> loaded;
};

// Owned by the world whose frame or hook is running (or the last one made), as the asset library.
State& The() {
  World* world = World::Current();
  if (!world) throw Fault("no world: resources belong to a world");
  return world->State<State>();
}

std::string Extension(const std::string& name) {
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of('/');
  // A dot in a folder's name is no extension: "v1.2/Hero" gives an empty string.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return name.substr(dot);
}

struct Found {
  Kind kind = Kind::None;
  std::string path;
};

bool IsFile(const std::string& path) {
  std::error_code ec;
  // The overload with an error code returns false where the other would throw, for instance on a
  // folder that may not be read.
  return std::filesystem::is_regular_file(path, ec);
}

// Folder order outranks kind: "Hero.ogg" in the first folder wins over "Hero.png" in the second.
// Within one folder pictures come before sounds and sounds before fonts. A name with a known
// extension is first tried as it stands, then with each extension appended.
Found FindFile(const std::string& name) {
  const Kind named = ResourceFiles::KindOfExtension(Extension(name));
  for (const std::string& folder : The().folders) {
    if (named != Kind::None) {
      const std::string path = PathInFolder(folder, name);
      if (IsFile(path)) return {named, path};
    }
    for (Kind kind : {Kind::Picture, Kind::Sound, Kind::Font}) {
      for (const std::string& extension : ResourceFiles::Extensions(kind)) {
        const std::string path = PathInFolder(folder, name + extension);
        if (IsFile(path)) return {kind, path};
      }
    }
  }
  return {};
}

std::string WhereLooked(bool font) {
  std::string where;
  for (const std::string& folder : The().folders) where += folder + ", ";
  where += BuiltInResources::Description();
  if (font) where += std::string(", ") + kSystemFontFolder;
  return where;
}

Entry LoadFile(const Found& found, const std::string& name) {
  Entry entry;
  switch (found.kind) {
    case Kind::Picture: {
      auto texture = ResourceFiles::ReadPicture(found.path);
      texture->SetAssetPath(name);
      // The texture is passed as a copy of the pointer, since it is moved into main only
      // afterwards.
      entry.sprite = ResourceFiles::ReadSprite(found.path, texture, name);
      entry.main = std::move(texture);
      break;
    }
    case Kind::Sound:
      entry.main = ResourceFiles::ReadSound(found.path, name);
      break;
    case Kind::Font: {
      const size_t slash = name.find_last_of('/');
      entry.main =
          Font::FromFile(slash == std::string::npos ? name : name.substr(slash + 1), found.path);
      break;
    }
    case Kind::None:
      break;
  }
  return entry;
}

std::shared_ptr<DataAsset> Answer(Entry& entry, const TypeInfo& type) {
  // The main asset goes first, so a request for a plain DataAsset gets a picture's texture and not
  // its sprite.
  if (entry.main && entry.main->Type().IsA(type)) return entry.main;
  auto texture = std::dynamic_pointer_cast<Texture>(entry.main);
  if (texture && TypeOf<Sprite>().IsA(type)) {
    // Kept in the entry so that repeated loads return the same sprite.
    if (!entry.sprite) {
      entry.sprite = Sprite::Create(texture);
      entry.sprite->SetName(texture->AssetPath());
    }
    return entry.sprite;
  }
  return nullptr;
}

}  // namespace

void Resources::AddFolder(const std::string& folder) { The().folders.push_back(folder); }
void Resources::SetFolders(std::vector<std::string> folders) { The().folders = std::move(folders); }
const std::vector<std::string>& Resources::Folders() { return The().folders; }

void Resources::Register(const std::string& name, std::shared_ptr<DataAsset> asset) {
  PathInFolder(".", name);  // the same naming rule as files
  if (asset && asset->AssetPath().empty()) asset->SetAssetPath(name);
  The().registered[name] = std::move(asset);
  // Drops the old entry, whose sprite may still show the texture registered or loaded before.
  // Holders of the old asset keep it alive.
  The().loaded.erase(name);
}

std::shared_ptr<DataAsset> Resources::Load(const TypeInfo& type, const std::string& name) {
  State& s = The();
  PathInFolder(".", name);  // refuses names that could leave a folder, before any look-up
  if (auto it = s.registered.find(name); it != s.registered.end()) {
    Entry& entry = s.loaded[name];
    // Set on each load; the entry's sprite, if already made, stays.
    entry.main = it->second;
    return Answer(entry, type);
  }
  if (auto it = s.loaded.find(name); it != s.loaded.end()) return Answer(it->second, type);

  // Also true when a base such as DataAsset is asked for, so Exists tries the system fonts as
  // well.
  const bool wantsFont = TypeOf<Font>().IsA(type);
  Found found = FindFile(name);
  if (found.kind == Kind::None) {
    // Comes after the folders, so a game's own "Sounds/ButtonClick" file replaces the generated
    // one.
    if (auto made = BuiltInResources::Make(name)) {
      Entry& entry = s.loaded[name];
      entry.main = std::move(made);
      return Answer(entry, type);
    }
    if (wantsFont && name.find('/') == std::string::npos) {
      const std::string path = std::string(kSystemFontFolder) + "/" + name + ".ttf";
      if (IsFile(path)) found = {Kind::Font, path};
    }
  }
  if (found.kind == Kind::None) {
    throw Fault(std::string(wantsFont ? "no font" : "no resource") + " named \"" + name +
                "\" (looked in " + WhereLooked(wantsFont) + ")");
  }
  // Loaded into a local first: if reading throws, the cache gets no half-filled entry and the next
  // load tries again.
  Entry entry = LoadFile(found, name);
  return Answer(s.loaded[name] = std::move(entry), type);
}

// Really loads the asset and leaves it in the cache, so the first call can cost a file read. A
// file that is there but cannot be read counts as missing, because its Fault is caught too.
bool Resources::Exists(const std::string& name) {
  try {
    Load(TypeOf<DataAsset>(), name);
    return true;
  } catch (const Fault&) {
    return false;
  }
}

void Resources::Clear() {
  The().registered.clear();
  The().loaded.clear();
}

}  // namespace Velmora
