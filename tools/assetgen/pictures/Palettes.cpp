/*
 * Keeps the colour tables as function-local statics, built on the first call and handed out by
 * const reference, so a caller can hold on to a sky or swatch for the rest of the run. Selection
 * is by position, through a wrapped index or a seeded draw, so inserting, removing or reordering
 * entries changes which colours a given picture gets. Vary works apart from the tables: it takes
 * one chosen colour and shifts it with draws from the caller's generator.
 */
#include "tools/assetgen/pictures/Palettes.h"

namespace assetgen::pictures {

const Sky& SkyFor(TimeOfDay time, int pick) {
  // The lists differ in length, four skies for day and sunset and three for morning and dusk, so
  // the same pick can land on different positions: pick 3 is the last day sky but wraps to the
  // first morning one.
  static const std::vector<Sky> day = {{Hex(0x3a8ee6), Hex(0x9ed8f7), Hex(0xfff6c8)},
                                       {Hex(0x4aa3f0), Hex(0xb5e3fa), Hex(0xfffbe0)},
                                       {Hex(0x2f7fd8), Hex(0x8fd0f0), Hex(0xffefb0)},
                                       {Hex(0x5bb4ef), Hex(0xc2ebfc), Hex(0xfff3c0)}};
  static const std::vector<Sky> morning = {{Hex(0x7fb2f0), Hex(0xffc7a1), Hex(0xfff0a8)},
                                           {Hex(0x9ac4f5), Hex(0xffb8cc), Hex(0xfff4c4)},
                                           {Hex(0x88c9e8), Hex(0xffe09a), Hex(0xfff3b0)}};
  static const std::vector<Sky> sunset = {{Hex(0x5a4fcf), Hex(0xffa45c), Hex(0xfff08a)},
                                          {Hex(0x7b4bb8), Hex(0xff7e67), Hex(0xffd86e)},
                                          {Hex(0x3f5ec4), Hex(0xffb36b), Hex(0xfff3b0)},
                                          {Hex(0x8a3f9e), Hex(0xff9a76), Hex(0xffe27a)}};
  static const std::vector<Sky> dusk = {{Hex(0x1f2a6b), Hex(0x9b5fb5), Hex(0xffc0d0)},
                                        {Hex(0x173a78), Hex(0x5f8fc9), Hex(0xd8f0ff)},
                                        {Hex(0x2b1f66), Hex(0xc0608f), Hex(0xffd0a0)}};
  // Day is also the fallback if the value matches none of the cases, so the pointer is never null
  // below.
  const std::vector<Sky>* list = &day;
  switch (time) {
    case TimeOfDay::kDay:
      list = &day;
      break;
    case TimeOfDay::kMorning:
      list = &morning;
      break;
    case TimeOfDay::kSunset:
      list = &sunset;
      break;
    case TimeOfDay::kDusk:
      list = &dusk;
      break;
  }
  // C++ keeps the sign of the left operand in %, so n is added and the remainder taken again to
  // bring negative picks into range. With n = 4, pick -1 gives -1, then 3, the last sky; pick 5
  // gives 1.
  const int n = static_cast<int>(list->size());
  return (*list)[static_cast<size_t>(((pick % n) + n) % n)];
}

// No swatch may be empty, because Rng::Pick reads element 0 even of an empty list.
const std::vector<Swatch>& Swatches() {
  static const std::vector<Swatch> swatches = {
      {Hex(0xff5e5b), Hex(0xffd166), Hex(0x06d6a0), Hex(0x118ab2), Hex(0x9b5de5), Hex(0xf4f1de)},
      {Hex(0xf94144), Hex(0xf8961e), Hex(0xf9c74f), Hex(0x90be6d), Hex(0x43aa8b), Hex(0x577590)},
      {Hex(0xff99c8), Hex(0xfcf6bd), Hex(0xd0f4de), Hex(0xa9def9), Hex(0xe4c1f9), Hex(0x7bdff2)},
      {Hex(0x264653), Hex(0x2a9d8f), Hex(0xe9c46a), Hex(0xf4a261), Hex(0xe76f51), Hex(0xfefae0)},
      {Hex(0x00bbf9), Hex(0x00f5d4), Hex(0xfee440), Hex(0xf15bb5), Hex(0x9b5de5), Hex(0xffffff)},
      {Hex(0x3d5a80), Hex(0x98c1d9), Hex(0xe0fbfc), Hex(0xee6c4d), Hex(0xffb703), Hex(0x293241)},
      {Hex(0xef476f), Hex(0xffd166), Hex(0x06d6a0), Hex(0x073b4c), Hex(0xfca311), Hex(0x8338ec)},
      {Hex(0x6a4c93), Hex(0x1982c4), Hex(0x8ac926), Hex(0xffca3a), Hex(0xff595e), Hex(0xf7f7ff)},
      {Hex(0x0b3954), Hex(0x087e8b), Hex(0xbfd7ea), Hex(0xff5a5f), Hex(0xc81d25), Hex(0xfff3b0)},
      {Hex(0xfb5607), Hex(0xff006e), Hex(0x8338ec), Hex(0x3a86ff), Hex(0xffbe0b), Hex(0xfdfcdc)},
      {Hex(0x2ec4b6), Hex(0xcbf3f0), Hex(0xffbf69), Hex(0xff9f1c), Hex(0x5e548e), Hex(0xffffff)},
      {Hex(0x5f0f40), Hex(0x9a031e), Hex(0xfb8b24), Hex(0xe36414), Hex(0x0f4c5c), Hex(0xf2e8cf)},
  };
  return swatches;
}

// PaintQuilt darkens the first colour of a swatch for its background, so the order within a swatch
// matters as well as the order of the swatches.
const std::vector<Swatch>& PackSwatches() {
  static const std::vector<Swatch> swatches = {
      {Hex(0xff8fab), Hex(0xffc2d1), Hex(0xfb6f92), Hex(0xffe5ec), Hex(0x8ecae6), Hex(0xffb703)},
      {Hex(0xffbe0b), Hex(0xfb8500), Hex(0x8ac926), Hex(0xfff3b0), Hex(0x219ebc), Hex(0xe63946)},
      {Hex(0x99e2b4), Hex(0x67b99a), Hex(0x88d4ab), Hex(0xdff7e8), Hex(0x36a3a0), Hex(0xf7b267)},
      {Hex(0x7b2cbf), Hex(0xc77dff), Hex(0xe0aaff), Hex(0xff6d00), Hex(0xffd60a), Hex(0xfdf0d5)},
      {Hex(0xd00000), Hex(0xffba08), Hex(0x3f88c5), Hex(0x032b43), Hex(0x136f63), Hex(0xf6f7eb)},
      {Hex(0x00a6fb), Hex(0x0582ca), Hex(0xfee440), Hex(0xf15bb5), Hex(0x00f5d4), Hex(0xfff1e6)},
      {Hex(0xe76f51), Hex(0xf4a261), Hex(0xe9c46a), Hex(0x2a9d8f), Hex(0x8ab17d), Hex(0xfff8e7)},
      {Hex(0x9d4edd), Hex(0xff70a6), Hex(0xff9770), Hex(0xffd670), Hex(0xe9ff70), Hex(0x70d6ff)},
  };
  return swatches;
}

// The hue moves by at most a quarter of amount and the brightness by up to all of it: 0.08 gives
// TurnHue a value within 0.02 of zero and a factor from 0.92 to 1.08. Two numbers are drawn even
// when amount is 0.
Rgb Vary(Rgb c, Rng& rng, float amount) {
  const Rgb turned = TurnHue(c, rng.Range(-amount, amount) * 0.25f);
  return turned * (1 + rng.Range(-amount, amount));
}

}  // namespace assetgen::pictures
