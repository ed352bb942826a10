// A UTF-8 label drawn with DejaVu Sans through SDL_ttf: size in canvas units, colour, bold,
// alignment and wrapping at the rectangle's width. The glyphs are rendered once into a cached
// white texture at the window's pixel scale and tinted by the colour, so fades cost nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

struct SDL_Surface;

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TextAlign alignment() const { return alignment_; }
  void SetAlignment(TextAlign align) { alignment_ = align; }
  TextVerticalAlign verticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TextVerticalAlign align) { verticalAlignment_ = align; }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // A single line that would be wider than the rectangle is drawn at a smaller size that fits
  // (names of any length in a fixed box); turns wrapping off.
  bool shrinkToFit() const { return shrinkToFit_; }
  void SetShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    if (shrink) wrap_ = false;
  }
  // A copy of the glyphs drawn behind them, offset in canvas units; a clear colour turns it off.
  void SetShadow(Color color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
  }

  // Width and height of the text on one line per paragraph (no wrapping), in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;

  void Draw(DrawList& list, const Affine& objectToCanvas, float alpha) override;
  // Rasterises the glyphs for the current text, size and rectangle unless they already are.
  void Prepare() override;
  // The glyph texture last drawn (null for empty text); for tests and measuring. It holds a clear
  // edge of kEdgePixels around the glyphs: where a quad's edge falls between pixels, a renderer
  // sampling the nearest texel (the software one) leaves out an edge row, and an underscore lies
  // on the bottom one.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  static constexpr int kEdgePixels = 1;
  int rebuildCount() const { return rebuildCount_; }

 private:
  struct Key {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapPixels = 0;
    TextAlign alignment = TextAlign::Left;
    int fitPixels = 0;  // the width to shrink into; 0 when not shrinking
  };
  static float CanvasScale();
  // Prepare for the rectangle r at scale pixels per canvas unit.
  void PrepareFor(const Rect& r, float scale);
  void Rebuild(const Key& key);
  // The glyphs in a surface kEdgePixels larger on every side; takes the surface given.
  static SDL_Surface* WithClearEdge(SDL_Surface* glyphs);
  void AddQuad(DrawList& list, const Affine& objectToCanvas, Rect quad, Color color) const;

  std::string text_;
  float fontSize_ = 32;
  bool bold_ = false;
  TextAlign alignment_ = TextAlign::Left;
  TextVerticalAlign verticalAlignment_ = TextVerticalAlign::Top;
  bool wrap_ = true;
  bool shrinkToFit_ = false;
  Color shadowColor_ = Color::Clear();
  Vec2 shadowOffset_{2, -2};

  std::shared_ptr<Texture> texture_;
  Key built_;
  bool hasBuilt_ = false;
  float builtScale_ = 1;
  int rebuildCount_ = 0;
};

}  // namespace engine
