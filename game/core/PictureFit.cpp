/*
 * Crops a picture around its centre to a wanted aspect and resamples that crop to an exact size by
 * box averaging, flattened onto white. Fit takes the rectangle from CentreCrop, turns each axis of
 * it into a list of source ranges with Spans, then sums and divides the covered pixels one output
 * row at a time. Since the two axes are independent, the ranges are worked out once per column and
 * once per row, not per pixel.
 */
#include "game/core/PictureFit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {
namespace {

// The source pixels [first, end) whose centres fall in each output pixel's span along one axis;
// at least one, so growing repeats the nearest pixel.
struct Span {
  int first = 0, end = 0;
};

std::vector<Span> Spans(int cropStart, int cropLength, int outLength) {
  std::vector<Span> spans(static_cast<size_t>(outLength));
  const double scale = static_cast<double>(cropLength) / outLength;
  for (int k = 0; k < outLength; ++k) {
    // Pixel n has its centre at n + 0.5, hence the 0.5 taken off before rounding up. Cropping 10
    // pixels to 4 gives a scale of 2.5: output 0 covers [0, 2) and output 1 covers [2, 5), so
    // neighbours share no pixel and leave no gap.
    const double from = cropStart + k * scale, to = from + scale;
    int first = static_cast<int>(std::ceil(from - 0.5)), end = static_cast<int>(std::ceil(to - 0.5));
    if (end <= first) {
      first = static_cast<int>(std::floor((from + to) / 2));
      end = first + 1;
    }
    // Keeps rounding errors from reaching outside the crop; first is clamped before end so that
    // first + 1 is still a valid lower bound.
    first = std::clamp(first, cropStart, cropStart + cropLength - 1);
    end = std::clamp(end, first + 1, cropStart + cropLength);
    spans[static_cast<size_t>(k)] = {first, end};
  }
  return spans;
}

}  // namespace

engine::PixelRect PictureFit::CentreCrop(int pictureWidth, int pictureHeight, int width, int height) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0) return {};
  // Compare width / height with the picture's without rounding: a * d against b * c.
  const auto wide = static_cast<int64_t>(pictureWidth) * height, tall = static_cast<int64_t>(pictureHeight) * width;
  // Only the side that is too long is cut. For 4000 x 3000 cut to 1120 x 880 the width becomes
  // 3818, starting at x = 91.
  int cropWidth = pictureWidth, cropHeight = pictureHeight;
  if (wide > tall)
    cropWidth = std::max(1, static_cast<int>(std::llround(static_cast<double>(pictureHeight) * width / height)));
  else if (tall > wide)
    cropHeight = std::max(1, static_cast<int>(std::llround(static_cast<double>(pictureWidth) * height / width)));
  return {(pictureWidth - cropWidth) / 2, (pictureHeight - cropHeight) / 2, cropWidth, cropHeight};
}

SDL_Surface* PictureFit::Fit(SDL_Surface* picture, int width, int height) {
  if (!picture || width <= 0 || height <= 0) return nullptr;
  const engine::PixelRect crop = CentreCrop(picture->w, picture->h, width, height);
  if (crop.width <= 0 || crop.height <= 0) return nullptr;
  // RGBA32 is r, g, b, a in byte order on every platform, which the p[0] to p[3] reads below rely
  // on.
  SDL_Surface* rgba = picture->format->format == SDL_PIXELFORMAT_RGBA32
                          ? picture
                          : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (out) {
    const std::vector<Span> columns = Spans(crop.x, crop.width, width), rows = Spans(crop.y, crop.height, height);
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    auto* target = static_cast<uint8_t*>(out->pixels);
    std::vector<uint64_t> sums(static_cast<size_t>(width) * 4);  // premultiplied r, g, b and alpha per column
    for (int y = 0; y < height; ++y) {
      const Span rowSpan = rows[static_cast<size_t>(y)];
      // The sums are reused for each output row, so they must start from zero.
      std::fill(sums.begin(), sums.end(), 0);
      for (int sy = rowSpan.first; sy < rowSpan.end; ++sy) {
        const uint8_t* line = source + static_cast<ptrdiff_t>(sy) * rgba->pitch;
        for (int x = 0; x < width; ++x) {
          const Span columnSpan = columns[static_cast<size_t>(x)];
          uint64_t* sum = &sums[static_cast<size_t>(x) * 4];
          for (int sx = columnSpan.first; sx < columnSpan.end; ++sx) {
            const uint8_t* p = line + 4 * sx;
            sum[0] += static_cast<uint64_t>(p[0]) * p[3];
            sum[1] += static_cast<uint64_t>(p[1]) * p[3];
            sum[2] += static_cast<uint64_t>(p[2]) * p[3];
            sum[3] += p[3];
          }
        }
      }
      uint8_t* outLine = target + static_cast<ptrdiff_t>(y) * out->pitch;
      for (int x = 0; x < width; ++x) {
        const Span columnSpan = columns[static_cast<size_t>(x)];
        // At least 1, because Spans returns no empty range, so the division below is never by
        // zero.
        const auto count = static_cast<uint64_t>(columnSpan.end - columnSpan.first) *
                           static_cast<uint64_t>(rowSpan.end - rowSpan.first);
        const uint64_t* sum = &sums[static_cast<size_t>(x) * 4];
        // Over white: colour * alpha + 255 * (1 - alpha), averaged over the covered pixels.
        const uint64_t white = (count * 255 - sum[3]) * 255;
        // Half the divisor is added to round to nearest. One opaque black and one clear pixel give
        // (0 + 65025 + 255) / 510 = 128.
        for (int c = 0; c < 3; ++c)
          outLine[4 * x + c] = static_cast<uint8_t>((sum[c] + white + count * 255 / 2) / (count * 255));
        outLine[4 * x + 3] = 255;
      }
    }
  }
  // Frees only the converted copy; the caller keeps its own picture.
  if (rgba != picture) SDL_FreeSurface(rgba);
  return out;
}

}  // namespace game
