// Text for the browser build, with stb_truetype in place of SDL_ttf: the same sizes in pixels per
// em, line skip, word wrapping and alignment, so labels fit their boxes as on the desktop (the
// glyphs' own pixels may differ a little).
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "velmora/host/core/fault.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/font.h"

namespace Velmora {

struct Font::Faces {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
};

namespace {

constexpr int kMaxTextSize = 512;

std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int length = c < 0x80         ? 1
                       : (c >> 5) == 6  ? 2
                       : (c >> 4) == 14 ? 3
                       : (c >> 3) == 30 ? 4
                                        : 1;
    uint32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(c >= 0x80 && length == 1 ? 0xFFFD : point);
    i += static_cast<size_t>(length);
  }
  return out;
}

struct Metrics {
  float scale = 0;
  int ascent = 0, lineSkip = 0;
};

Metrics MetricsOf(const stbtt_fontinfo& info, int size) {
  size = std::clamp(size, 1, kMaxTextSize);
  Metrics m;
  m.scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(size));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  m.ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * m.scale));
  m.lineSkip = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * m.scale));
  return m;
}

float Advance(const stbtt_fontinfo& info, const Metrics& m, uint32_t point, uint32_t next) {
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(point), &advance, &bearing);
  const int kern =
      next ? stbtt_GetCodepointKernAdvance(&info, static_cast<int>(point), static_cast<int>(next))
           : 0;
  return static_cast<float>(advance + kern) * m.scale;
}

float WidthOf(const stbtt_fontinfo& info, const Metrics& m, const std::vector<uint32_t>& line) {
  float width = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    width += Advance(info, m, line[i], i + 1 < line.size() ? line[i + 1] : 0);
  }
  return width;
}

// Lines broken at '\n', and between words so none is wider than wrapWidth when it is above 0.
std::vector<std::vector<uint32_t>> Lines(const stbtt_fontinfo& info, const Metrics& m,
                                         const std::vector<uint32_t>& text, int wrapWidth) {
  std::vector<std::vector<uint32_t>> lines(1);
  for (const uint32_t point : text) {
    if (point == '\n') {
      lines.emplace_back();
      continue;
    }
    std::vector<uint32_t>& line = lines.back();
    line.push_back(point);
    if (wrapWidth <= 0 || WidthOf(info, m, line) <= static_cast<float>(wrapWidth)) continue;
    const auto space = std::find(line.rbegin(), line.rend(), static_cast<uint32_t>(' '));
    if (space == line.rend()) continue;  // one long word stays whole
    std::vector<uint32_t> rest(space.base(), line.end());
    line.erase(space.base() - 1, line.end());
    lines.push_back(std::move(rest));
  }
  return lines;
}

}  // namespace

Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(std::string name, std::string path) {
  auto font = std::make_shared<Font>();
  std::ifstream in(path, std::ios::binary);
  font->faces_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) throw Fault("cannot read font " + path);
  const unsigned char* data = font->faces_->file.data();
  if (font->faces_->file.empty() || stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
      !stbtt_InitFont(&font->faces_->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
    throw Fault("cannot read font " + path + ": not a TrueType or OpenType font");
  }
  font->name_ = std::move(name);
  font->path_ = std::move(path);
  font->SetAssetPath(font->name_);
  return font;
}

int Font::LineHeight(int size) const {
  if (path_.empty()) return 0;
  return MetricsOf(faces_->info, size).lineSkip;
}

int Font::LineWidth(const std::string& text, int size) const {
  if (path_.empty() || text.empty()) return 0;
  const Metrics m = MetricsOf(faces_->info, size);
  return static_cast<int>(std::ceil(WidthOf(faces_->info, m, CodePoints(text))));
}

std::shared_ptr<Texture> Font::Render(const std::string& text, int size, int wrapWidth,
                                      TextHorizontal align) const {
  if (path_.empty() || text.empty()) return std::make_shared<Texture>();
  const stbtt_fontinfo& info = faces_->info;
  const Metrics m = MetricsOf(info, size);
  const auto lines = Lines(info, m, CodePoints(text), wrapWidth);
  std::vector<float> widths;
  float widest = 0;
  for (const auto& line : lines) {
    widths.push_back(WidthOf(info, m, line));
    widest = std::max(widest, widths.back());
  }
  const int width = std::max(1, static_cast<int>(std::ceil(widest)));
  const int height = m.lineSkip * static_cast<int>(lines.size());
  std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
  std::vector<uint8_t> glyph;
  for (size_t row = 0; row < lines.size(); ++row) {
    const auto& line = lines[row];
    float x = align == TextHorizontal::Left     ? 0.f
              : align == TextHorizontal::Center ? std::floor((widest - widths[row]) / 2)
                                                : widest - widths[row];
    const int baseline = static_cast<int>(row) * m.lineSkip + m.ascent;
    for (size_t i = 0; i < line.size(); ++i) {
      const int point = static_cast<int>(line[i]);
      const float shift = x - std::floor(x);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBoxSubpixel(&info, point, m.scale, m.scale, shift, 0, &x0, &y0, &x1,
                                          &y1);
      const int w = x1 - x0, h = y1 - y0;
      if (w > 0 && h > 0) {
        glyph.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), w, h, w, m.scale, m.scale, shift, 0,
                                          point);
        const int left = static_cast<int>(std::floor(x)) + x0, top = baseline + y0;
        for (int gy = 0; gy < h; ++gy) {
          const int y = top + gy;
          if (y < 0 || y >= height) continue;
          for (int gx = 0; gx < w; ++gx) {
            const int px = left + gx;
            if (px < 0 || px >= width) continue;
            uint8_t& c = coverage[static_cast<size_t>(y) * width + px];
            c = std::max(c, glyph[static_cast<size_t>(gy) * w + gx]);
          }
        }
      }
      x += Advance(info, m, line[i], i + 1 < line.size() ? line[i + 1] : 0);
    }
  }
  std::vector<uint8_t> pixels(coverage.size() * 4, 255);
  for (size_t i = 0; i < coverage.size(); ++i) pixels[i * 4 + 3] = coverage[i];
  return Texture::FromTopDownRgba(width, height, std::move(pixels));
}

VELMORA_REGISTER(Font);

}  // namespace Velmora
