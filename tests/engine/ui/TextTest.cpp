/*
 * Draws text components into draw lists and inspects the two results: the texture holding the
 * glyphs and the quad that places it on the canvas. The texture is kept between draws, and
 * rebuildCount shows when it was made again, so several tests change one property and draw once
 * more. Texture sizes are in window pixels and quads in canvas units; the two agree at scale 1,
 * and the tests that set another scale on ScreenState depend on the difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

class TextTest : public testing::RenderFixture {
 protected:
  // The rectangle is centred on the origin, so the default 400 x 100 runs from -200 to 200 and
  // from -50 to 50. The alignment tests take their expected edges from this.
  Text* MakeText(const std::string& s, Vec2 size = {400, 100}) {
    GameObject* o = GameObject::Create("label");
    o->SetSize(size);
    auto* text = o->AddComponent<Text>();
    text->SetText(s);
    text->SetFontSize(40);
    return text;
  }
  // The quad's corners in canvas units: lower-left and upper-right.
  static Rect Quad(const DrawList& list, size_t batch = 0, size_t quad = 0) {
    // A missing batch is reported as a failure, and the return after it keeps the next line from
    // indexing past the end.
    EXPECT_LT(batch, list.batchCount());
    if (batch >= list.batchCount()) return {};
    const auto& v = list.batches()[batch].vertices;
    // A quad takes four vertices in a row; the first and third are opposite corners, enough for
    // the whole rectangle.
    const Vec2 lo = v.at(quad * 4).position, hi = v.at(quad * 4 + 2).position;
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  DrawList list;
};

TEST_F(TextTest, RendersGlyphsIntoATintedTexture) {
  Text* text = MakeText("Hello");
  text->SetColor({1, 0, 0, 1});
  text->Draw(list, Affine{}, 1);
  ASSERT_TRUE(text->texture());
  EXPECT_GT(text->texture()->width(), 40);
  EXPECT_GT(text->texture()->height(), 30);
  ASSERT_EQ(list.batchCount(), 1u);
  EXPECT_EQ(list.batches()[0].vertices[0].color, (Color{1, 0, 0, 1}));
  // White glyphs, so that the colour comes from the vertices alone.
  bool sawInk = false;
  for (int y = 0; y < text->texture()->height() && !sawInk; ++y)
    for (int x = 0; x < text->texture()->width() && !sawInk; ++x) {
      const Pixel p = text->texture()->PixelAt(x, y);
      // Looks for a fully opaque pixel, since the smoothed rim of a glyph has partial alpha. The
      // search stops at the first one.
      if (p.a == 255) {
        sawInk = true;
        EXPECT_EQ(p, (Pixel{255, 255, 255, 255}));
      }
    }
  // Without this, a blank texture would pass, as the colour check in the loop would never run.
  EXPECT_TRUE(sawInk);
}

TEST_F(TextTest, RebuildsOnlyWhenWhatShapesTheGlyphsChanges) {
  Text* text = MakeText("Score 10");
  text->Draw(list, Affine{}, 1);
  EXPECT_EQ(text->rebuildCount(), 1);
  // Colour, position and the alpha passed to Draw affect the vertices alone, so the count must
  // stay at 1.
  text->SetColor({0, 1, 0, 0.5f});
  text->gameObject()->SetLocalPosition({50, 60, 0});
  text->Draw(list, Affine{}, 0.3f);
  EXPECT_EQ(text->rebuildCount(), 1);
  struct Change {
    const char* what;
    std::function<void(Text&)> apply;
  };
  // The changes pile up on one text, so each has to differ from the state the earlier ones left,
  // or no rebuild would follow.
  const Change changes[] = {{"text", [](Text& t) { t.SetText("Score 11"); }},
                            {"size", [](Text& t) { t.SetFontSize(30); }},
                            {"bold", [](Text& t) { t.SetBold(true); }},
                            {"wrap width",
                             [](Text& t) {
                               t.gameObject()->SetSize({300, 100});
                             }},
                            {"canvas scale", [](Text&) { Engine::Get().Service<ScreenState>().Set(375, 667, 0.5f); }}};
  int expected = 1;
  for (const Change& c : changes) {
    c.apply(*text);
    text->Draw(list, Affine{}, 1);
    // The first draw after a change rebuilds once, and the second, with nothing new, must not.
    // EXPECT_EQ evaluates its arguments once, so the increment here is counted once.
    EXPECT_EQ(text->rebuildCount(), ++expected) << c.what;
    text->Draw(list, Affine{}, 1);
    EXPECT_EQ(text->rebuildCount(), expected) << c.what << " twice";
  }
}

TEST_F(TextTest, GlyphsPreparedAheadAreDrawnAsTheyAreUnlessTheTextChangesMeanwhile) {
  Text* text = MakeText("Score 10");
  text->Prepare();
  ASSERT_EQ(text->rebuildCount(), 1);
  ASSERT_TRUE(text->texture());
  const auto prepared = text->texture();
  text->Draw(list, Affine{}, 1);
  EXPECT_EQ(text->rebuildCount(), 1) << "the first draw uses the glyphs made ahead";
  // The count alone could hide a swapped texture, so the texture itself is compared too.
  EXPECT_EQ(text->texture(), prepared);

  text->SetText("Score 11");
  text->Prepare();
  // Preparing again with nothing changed costs no rebuild: the count goes from 1 to 2, not 3.
  text->Prepare();
  EXPECT_EQ(text->rebuildCount(), 2);
  text->SetText("Score 12");  // set after the preparing, before the frame
  // The glyphs made ahead say "Score 11", so drawing must rebuild instead of showing them.
  text->Draw(list, Affine{}, 1);
  EXPECT_EQ(text->rebuildCount(), 3);
}

TEST_F(TextTest, WrapsAtTheRectangleWidth) {
  const std::string words = "the quick brown fox jumps over the lazy dog";
  Text* wrapped = MakeText(words, {200, 300});
  wrapped->Draw(list, Affine{}, 1);
  Text* oneLine = MakeText(words, {200, 300});
  oneLine->SetWrap(false);
  oneLine->Draw(list, Affine{}, 1);
  ASSERT_TRUE(wrapped->texture() && oneLine->texture());
  // The texture has a clear edge on both sides of the glyphs, hence twice kEdgePixels on top of
  // the wrap width.
  EXPECT_LE(wrapped->texture()->width(), 200 + 2 * Text::kEdgePixels);
  EXPECT_GT(wrapped->texture()->height(), 3 * oneLine->texture()->height());
  // With wrapping off the line may run far past its 200-unit rectangle.
  EXPECT_GT(oneLine->texture()->width(), 500);
}

TEST_F(TextTest, ShrinkToFitDrawsALongLineSmallerOnOneLineAndLeavesAShortOneAlone) {
  Text* longName = MakeText("EthylenMeatus the Magnificent", {140, 34});
  longName->SetShrinkToFit(true);
  longName->Draw(list, Affine{}, 1);
  Text* shortName = MakeText("Ada", {140, 34});
  // The same name without shrinking, as the measure of its natural width.
  Text* sameShort = MakeText("Ada", {140, 34});
  shortName->SetShrinkToFit(true);
  shortName->Draw(list, Affine{}, 1);
  sameShort->Draw(list, Affine{}, 1);
  ASSERT_TRUE(longName->texture() && shortName->texture() && sameShort->texture());
  EXPECT_LE(longName->texture()->width(), 142) << "fits the box, give or take hinting";
  // Wrapping would also make the long name fit the width; a height under two lines rules that out.
  EXPECT_LT(longName->texture()->height(), 2 * shortName->texture()->height()) << "one line";
  EXPECT_EQ(shortName->texture()->width(), sameShort->texture()->width()) << "a name that fits keeps its size";
}

TEST_F(TextTest, AlignsTheBlockInsideTheRectangle) {
  struct Case {
    TextAlign h;
    TextVerticalAlign v;
    // Which edges of the glyphs touch the rectangle (-200..200, -50..50); NaN: centred. The
    // quad reaches the clear edge around them further, at one pixel a unit.
    float left, right, bottom, top;
  };
  // NaN marks an edge that is not checked. It compares unequal even to itself, so the tests below
  // must use isnan.
  const float c = NAN;
  const Case cases[] = {
      {TextAlign::Left, TextVerticalAlign::Top, -200, c, c, 50},
      {TextAlign::Right, TextVerticalAlign::Bottom, c, 200, -50, c},
      {TextAlign::Center, TextVerticalAlign::Middle, c, c, c, c},
  };
  for (const Case& k : cases) {
    Text* text = MakeText("Wii");
    text->SetWrap(false);  // a wrapped block may span the whole width; its lines are aligned by SDL_ttf
    text->SetAlignment(k.h);
    text->SetVerticalAlignment(k.v);
    // A fresh list for each case, because Quad reads the first quad of the first batch.
    DrawList l;
    text->Draw(l, Affine{}, 1);
    const float e = Text::kEdgePixels;
    const Rect quad = Quad(l);
    // Takes the clear edge off all four sides. Edge pixels can be subtracted from canvas units
    // here because the scale is 1.
    const Rect q{quad.x + e, quad.y + e, quad.width - 2 * e, quad.height - 2 * e};  // the glyphs' own
    SCOPED_TRACE(static_cast<int>(k.h));
    if (!std::isnan(k.left)) {
      EXPECT_NEAR(q.x, k.left, 1e-3);
    }
    if (!std::isnan(k.right)) {
      EXPECT_NEAR(q.x + q.width, k.right, 1e-3);
    }
    if (!std::isnan(k.bottom)) {
      EXPECT_NEAR(q.y, k.bottom, 1e-3);
    }
    if (!std::isnan(k.top)) {
      EXPECT_NEAR(q.y + q.height, k.top, 1e-3);
    }
    if (k.h == TextAlign::Center) {
      EXPECT_NEAR(q.x + q.width / 2, 0, 1e-3);
    }
    if (k.v == TextVerticalAlign::Middle) {
      EXPECT_NEAR(q.y + q.height / 2, 0, 1e-3);
    }
    // Gives the checks above their meaning: a block as wide as the rectangle would touch both
    // sides and be centred all at once.
    EXPECT_LT(q.width, 400);
  }
}

// The horizontal extent of the ink of the first of two lines, in canvas units.
Vec2 FirstLineInk(const Text& text, Rect quad) {
  const Texture& t = *text.texture();
  // The starting values lie outside the texture on either side, so the first inked pixel sets
  // both. hi is one past the last inked column, which makes hi - lo the width.
  int lo = t.width(), hi = -1;
  // The upper half of the texture is the first line, which holds for exactly two lines of equal
  // height.
  for (int y = 0; y < t.height() / 2; ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.PixelAt(x, y).a > 0) lo = std::min(lo, x), hi = std::max(hi, x + 1);
  // Maps texture columns onto the quad: with a 300-pixel texture on a quad from -150 to 150, ink
  // in columns 0 to 60 gives -150 to -90.
  const float perPixel = quad.width / static_cast<float>(t.width());
  return {quad.x + static_cast<float>(lo) * perPixel, quad.x + static_cast<float>(hi) * perPixel};
}

TEST_F(TextTest, WrappedLinesFollowTheAlignment) {
  struct Case {
    TextAlign align;
    float expectedLeft, expectedCentre, expectedRight;  // NaN: not checked
  };
  const float n = NAN;
  const Case cases[] = {{TextAlign::Left, -150, n, n}, {TextAlign::Center, n, 0, n}, {TextAlign::Right, n, n, 150}};
  for (const Case& c : cases) {
    // "one" is much shorter than "three words", so its place inside the block shows the alignment.
    // The rectangle's edges are at -150 and 150.
    Text* text = MakeText("one\nthree words", {300, 300});
    text->SetAlignment(c.align);
    DrawList l;
    text->Draw(l, Affine{}, 1);
    const Vec2 ink = FirstLineInk(*text, Quad(l));  // the short line: only SDL_ttf can place it
    SCOPED_TRACE(static_cast<int>(c.align));
    if (!std::isnan(c.expectedLeft)) {
      EXPECT_NEAR(ink.x, c.expectedLeft, 6);
    }
    if (!std::isnan(c.expectedCentre)) {
      EXPECT_NEAR((ink.x + ink.y) / 2, c.expectedCentre, 6);
    }
    if (!std::isnan(c.expectedRight)) {
      EXPECT_NEAR(ink.y, c.expectedRight, 6);
    }
  }
}

TEST_F(TextTest, RendersAtTheWindowScaleAndDrawsBackInCanvasUnits) {
  Text* text = MakeText("Level 7");
  text->Draw(list, Affine{}, 1);
  const Rect atOne = Quad(list);
  // Saved as a number now, because the draw at the new scale replaces the texture.
  const int pixelsAtOne = text->texture()->height();

  Engine::Get().Service<ScreenState>().Set(1500, 2668, 2);
  DrawList sharp;
  text->Draw(sharp, Affine{}, 1);
  // A few pixels of slack, since glyph sizes are rounded to whole pixels at each scale and do not
  // double exactly.
  EXPECT_NEAR(text->texture()->height(), 2 * pixelsAtOne, 3);  // twice the pixels...
  const Rect atTwo = Quad(sharp);
  EXPECT_NEAR(atTwo.height, atOne.height, 2);  // ...over the same canvas area
  EXPECT_NEAR(atTwo.width, atOne.width, 3);
}

TEST_F(TextTest, PreferredSizeMeasuresTheLongestLine) {
  Text* text = MakeText("ii");
  // Measured without any draw: the preferred size must be available before the text is first
  // shown.
  const float narrow = text->preferredWidth();
  text->SetText("WW");
  const float wide = text->preferredWidth();
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, 2 * narrow);
  text->SetText("WW\nii");
  // The shorter second line adds nothing to the width; it shows up in the height alone, as twice
  // that of one line.
  EXPECT_FLOAT_EQ(text->preferredWidth(), wide);
  const float twoLines = text->preferredHeight();
  text->SetText("WW");
  EXPECT_NEAR(twoLines, 2 * text->preferredHeight(), 1e-3);
  text->SetText("");
  EXPECT_EQ(text->preferredWidth(), 0);
}

TEST_F(TextTest, EmptyOrInvisibleTextDrawsNothing) {
  Text* text = MakeText("");
  text->Draw(list, Affine{}, 1);
  EXPECT_EQ(list.batchCount(), 0u);
  text->SetText("x");
  text->SetAlpha(0);
  // Visible text this time, with zero alpha. The list is the same one, so its count staying at 0
  // covers both cases.
  text->Draw(list, Affine{}, 1);
  EXPECT_EQ(list.batchCount(), 0u);
}

TEST_F(TextTest, ShadowDrawsBehindWithTheSameTexture) {
  Text* text = MakeText("Hi");
  text->SetShadow({0, 0, 0, 0.5f}, {3, -3});
  text->Draw(list, Affine{}, 0.5f);
  ASSERT_EQ(list.batchCount(), 1u);
  // Two quads of four vertices in one batch, which works because shadow and glyphs share a
  // texture. The shadow comes first, so the glyphs are painted over it.
  ASSERT_EQ(list.batches()[0].vertices.size(), 8u);
  const Rect shadow = Quad(list, 0, 0), glyphs = Quad(list, 0, 1);
  EXPECT_NEAR(shadow.x - glyphs.x, 3, 1e-3);
  EXPECT_NEAR(shadow.y - glyphs.y, -3, 1e-3);
  // The shadow's own alpha times the one passed to Draw: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(list.batches()[0].vertices[0].color.a, 0.25f);
}

}  // namespace
}  // namespace engine
