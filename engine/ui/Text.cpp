/*
 * Turns a label's string into a padded glyph texture and draws it as one tinted quad, with a
 * second quad behind it for a shadow. Prepare and Draw both go through PrepareFor, which compares
 * the current settings with the key of the last build and calls Rebuild only when they differ.
 * Layout is done in canvas units and glyphs in window pixels, so sizes are multiplied by the
 * canvas scale on the way in and divided by it on the way out.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

Text::Text() { SetRaycastTarget(false); }

// Callers divide by the result, so it is 1 until the engine runs and whenever the screen reports
// no positive scale.
float Text::CanvasScale() {
  if (!Engine::Running()) return 1;
  const float scale = Engine::Get().Service<ScreenState>().canvasScale();
  return scale > 0 ? scale : 1;
}

float Text::preferredWidth() const {
  const float scale = CanvasScale();
  TTF_Font* font = Resources::LoadFont(std::max(1, static_cast<int>(std::lround(fontSize_ * scale))), bold_);
  if (!font || text_.empty()) return 0;
  int widest = 0;
  std::string_view rest = text_;
  while (true) {
    const size_t end = rest.find('\n');
    const std::string line(rest.substr(0, end));
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    // Must come before the prefix is removed: npos + 1 wraps to 0, and the loop would never end.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return static_cast<float>(widest) / scale;
}

float Text::preferredHeight() const {
  const float scale = CanvasScale();
  TTF_Font* font = Resources::LoadFont(std::max(1, static_cast<int>(std::lround(fontSize_ * scale))), bold_);
  if (!font || text_.empty()) return 0;
  // A trailing newline counts as one more, empty line.
  const int lines = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
  return static_cast<float>(TTF_FontLineSkip(font) * lines) / scale;
}

void Text::Rebuild(const Key& key) {
  ++rebuildCount_;
  // Dropped first, so empty text or a failed render shows nothing instead of the previous glyphs.
  texture_.reset();
  if (key.text.empty()) return;
  TTF_Font* font = Resources::LoadFont(key.pixelSize, key.bold);
  if (!font) return;  // the cache has logged the missing font
  // Alignment is state of the cached font, which other labels may share, so it is set before each
  // render.
  TTF_SetFontWrappedAlign(font, key.alignment == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                : key.alignment == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
  // White glyphs: the colour is applied per vertex so that tints and fades need no rebuild.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(key.wrapPixels));
  if (!surface) {
    Log::Warning(std::string("Text: cannot render \"") + key.text.substr(0, 40) + "\": " + TTF_GetError());
    return;
  }
  texture_ = Texture::AdoptSurface(WithClearEdge(surface));
}

// Frees the given surface once it is copied, or hands it back if no larger one can be made; either
// way the caller owns just the result.
SDL_Surface* Text::WithClearEdge(SDL_Surface* glyphs) {
  SDL_Surface* padded = SDL_CreateRGBSurfaceWithFormat(0, glyphs->w + 2 * kEdgePixels, glyphs->h + 2 * kEdgePixels, 32,
                                                       glyphs->format->format);
  if (!padded) return glyphs;  // drawn as it is, its edge rows at risk
  // Clear white, as SDL_ttf leaves the pixels between glyphs, so filtering darkens no edge.
  SDL_FillRect(padded, nullptr, SDL_MapRGBA(padded->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
  SDL_Rect at{kEdgePixels, kEdgePixels, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, padded, &at);
  SDL_FreeSurface(glyphs);
  return padded;
}

void Text::AddQuad(DrawList& list, const Affine& objectToCanvas, Rect q, Color color) const {
  const Vec2 corners[4] = {{q.x, q.y}, {q.x + q.width, q.y}, {q.x + q.width, q.y + q.height}, {q.x, q.y + q.height}};
  // Canvas y grows upwards while texture rows run downwards, so the bottom corners take v = 1.
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {objectToCanvas.Apply(corners[i]), color, uvs[i]};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  list.Add(texture_, vertices, 4, kIndices, 6);
}

void Text::Prepare() { PrepareFor(ownerRect(), CanvasScale()); }

void Text::PrepareFor(const Rect& r, float scale) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  const int widthPixels = std::max(1, static_cast<int>(std::floor(r.width * scale)));
  // SDL_ttf breaks only at newlines when the wrap width is 0; hence the minimum of 1 for a wrapped
  // label.
  const int wrapPixels = wrap_ ? widthPixels : 0;
  const int fitPixels = shrinkToFit_ ? widthPixels : 0;
  // Compared field by field so that an unchanged label copies no string per frame.
  if (!hasBuilt_ || built_.text != text_ || built_.pixelSize != pixelSize || built_.bold != bold_ ||
      built_.wrapPixels != wrapPixels || built_.alignment != alignment_ || built_.fitPixels != fitPixels) {
    // Recorded before the outcome is known, so a failed render is not retried until a setting
    // changes.
    built_ = {text_, pixelSize, bold_, wrapPixels, alignment_, fitPixels};
    Rebuild(built_);
    if (fitPixels > 0 && texture_ && texture_->width() - 2 * kEdgePixels > fitPixels) {
      // With 250 pixels of glyphs, 200 to fit and size 40, the second render uses 40 * 200 / 250 =
      // 32. built_ keeps the unshrunk 40; storing 32 would make the next comparison fail and
      // rebuild every frame.
      Key fitted = built_;
      fitted.pixelSize = std::max(1, pixelSize * fitPixels / (texture_->width() - 2 * kEdgePixels));
      Rebuild(fitted);
    }
    builtScale_ = scale;
    hasBuilt_ = true;
  }
}

void Text::Draw(DrawList& list, const Affine& objectToCanvas, float alpha) {
  const Rect r = ownerRect();
  PrepareFor(r, CanvasScale());
  const Color c = VertexColor(alpha);
  if (!texture_ || c.a <= 0) return;

  // The glyphs are placed by their own size; the clear edge around them lies outside.
  const float edge = static_cast<float>(kEdgePixels) / builtScale_;
  // A texture 102 pixels wide built at scale 2 gives an edge of 0.5 and w = 51 - 1 = 50.
  const float w = static_cast<float>(texture_->width()) / builtScale_ - 2 * edge;
  const float h = static_cast<float>(texture_->height()) / builtScale_ - 2 * edge;
  float x = r.x, y = r.y + r.height - h;
  if (alignment_ == TextAlign::Center) x = r.x + (r.width - w) / 2;
  if (alignment_ == TextAlign::Right) x = r.x + r.width - w;
  if (verticalAlignment_ == TextVerticalAlign::Middle) y = r.y + (r.height - h) / 2;
  if (verticalAlignment_ == TextVerticalAlign::Bottom) y = r.y;
  x -= edge;
  y -= edge;

  // Added before the glyphs so that it lies behind them, and faded with the text's own alpha.
  if (shadowColor_.a > 0) {
    Color shadow = shadowColor_;
    shadow.a *= alpha * color().a;
    AddQuad(list, objectToCanvas, {x + shadowOffset_.x, y + shadowOffset_.y, w + 2 * edge, h + 2 * edge}, shadow);
  }
  AddQuad(list, objectToCanvas, {x, y, w + 2 * edge, h + 2 * edge}, c);
}

}  // namespace engine
