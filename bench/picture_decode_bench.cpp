// A level picture (a 1120 x 880 JPEG of the build's assets) from its file to RGBA pixels: whole,
// as SDL_image decodes it and converted to RGBA32, then averaged down to the board's size as its
// upload did (the path before), against libjpeg-turbo's scaling straight to the board's size
// (/W/H: a 450-pixel-wide window, the headless canvas, a 1080-pixel-wide one, and the exact steps).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/render/JpegFile.h"
#include "engine/render/Texture.h"

namespace {

const std::filesystem::path kPicture = std::filesystem::path(QUILVANE_ASSET_BUILD_DIR) / "level" / "level1.jpg";

void BM_LevelPictureWhole(benchmark::State& state) {
  for (auto _ : state) {
    auto picture = engine::Texture::FromFile(kPicture);
    if (!picture) state.SkipWithError("no level picture: build the assets first");
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_LevelPictureWhole)->Unit(benchmark::kMillisecond);

// The same, then averaged down to the board's size as its upload did (the path before).
void BM_LevelPictureWholeThenShrunk(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  for (auto _ : state) {
    auto whole = engine::Texture::FromFile(kPicture);
    if (!whole) state.SkipWithError("no level picture: build the assets first");
    auto picture = engine::Texture::AdoptSurfaceAtMost(SDL_DuplicateSurface(whole->surface()), width, height);
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_LevelPictureWholeThenShrunk)->Args({430, 338})->Args({645, 507})->Unit(benchmark::kMillisecond);

void BM_LevelPictureAtSize(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  for (auto _ : state) {
    auto picture = engine::LoadJpegAtSize(kPicture, width, height);
    if (!picture) state.SkipWithError("no level picture: build the assets first");
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_LevelPictureAtSize)
    ->Args({430, 338})
    ->Args({560, 440})
    ->Args({645, 507})
    ->Args({700, 550})
    ->Args({860, 676})
    ->Args({980, 770})
    ->Args({1120, 880})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
