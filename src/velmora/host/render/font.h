#pragma once
// A TrueType font file, rasterised at any size. Load one by name with Resources::Load<Font>.
#include <memory>
#include <string>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/render/texture.h"

namespace Velmora {

enum class TextHorizontal { Left, Center, Right };

class Font : public DataAsset {
  VELMORA_OBJECT(Font, DataAsset)

  Font();
  ~Font() override;
  // Throws Fault when the file cannot be read as a font.
  static std::shared_ptr<Font> FromFile(std::string name, std::string path);

  const std::string& Name() const { return name_; }
  const std::string& FilePath() const { return path_; }

  // The text in white, coverage in alpha, lines broken at '\n' and, when wrapWidth > 0, between
  // words so that no line is wider than wrapWidth pixels. Lines are aligned as asked. Empty text
  // gives an empty texture.
  std::shared_ptr<Texture> Render(const std::string& text, int size, int wrapWidth,
                                  TextHorizontal align) const;
  // Distance between baselines of two lines, in pixels.
  int LineHeight(int size) const;
  // Width of one line of text, in pixels.
  int LineWidth(const std::string& text, int size) const;

 private:
  struct Faces;
  std::string name_;
  std::string path_;
  std::unique_ptr<Faces> faces_;
};

}  // namespace Velmora
