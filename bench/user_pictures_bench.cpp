// The player's own pictures: preparing a 24-megapixel camera photo (check, decode, crop, scale,
// cache, measure: the worker's share), and one drawn home screen frame, with the worker idle (/0),
// while it prepares such a photo dropped on the window (/1), and with a library of 10,000 such
// photos in the folder while the worker prepares the first ones (/2): the main thread's share is
// the wall time; the process's CPU includes the worker's.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FrameCost.h"
#include "engine/core/Prefs.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/Harness.h"
#include "engine/testing/TempDir.h"
#include "game/app/AppUtil.h"
#include "game/home/UserPicturePrep.h"
#include "game/home/UserPictures.h"
#include "game/scenes/Scenes.h"

namespace {

using engine::testing::Harness;

constexpr int kLibraryPhotos = 10'000;  // hard links to one photo: a library at no cost of disk

// A camera-sized JPEG of coloured blocks, written once per run.
std::filesystem::path CameraPhoto(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "camera.jpg";
  SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 6000, 4000, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < photo->h; y += 50)
    for (int x = 0; x < photo->w; x += 50) {
      const SDL_Rect block{x, y, 50, 50};
      SDL_FillRect(photo, &block,
                   SDL_MapRGB(photo->format, static_cast<Uint8>(x * 7 + y), static_cast<Uint8>(y * 3),
                              static_cast<Uint8>(x ^ y)));
    }
  IMG_SaveJPG(photo, file.c_str(), 90);
  SDL_FreeSurface(photo);
  return file;
}

void BM_PrepareACameraPhoto(benchmark::State& state) {
  const engine::testing::TempDir dir;
  const std::filesystem::path photo = CameraPhoto(dir.path());
  for (auto _ : state) {
    std::filesystem::remove_all(dir.path() / ".cache");  // prepared afresh every time
    const game::UserPicturePrep::Prepared prepared = game::UserPicturePrep::Prepare(dir.path(), photo.filename());
    if (!prepared.taken()) state.SkipWithError("the photo was refused");
  }
}
BENCHMARK(BM_PrepareACameraPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HomeFrameWhileAPhotoIsPrepared(benchmark::State& state) {
  Harness harness(bench::GameOptions());
  if (!bench::HasRenderer(harness, state)) return;
  engine::Prefs::SetInt(game::AppUtil::GUIDE, 1);
  engine::Prefs::SetString(game::AppUtil::DailyDate, game::AppUtil::Today());
  const engine::testing::TempDir downloads;
  const std::filesystem::path photo = CameraPhoto(downloads.path());
  if (state.range(0) == 2) {
    const std::filesystem::path library = harness.dataDir() / game::UserPictures::kFolderName;
    std::filesystem::create_directories(library);
    for (int n = 1; n <= kLibraryPhotos; ++n)
      std::filesystem::create_hard_link(photo, library / ("photo-" + std::to_string(n) + ".jpg"));
  }
  harness.LoadScene(std::string(game::kHomeScene));
  bench::DrawFinishedFrame(harness);
  game::UserPictures& pictures = game::UserPictures::Instance();
  int frames = 0, busyFrames = 0;
  const bench::ProcessCpuMeter cpu(state);
  for (auto _ : state) {
    // Another copy of the photo whenever the worker has finished the last one.
    if (state.range(0) == 1 && !pictures.busy())
      harness.engine().Service<engine::InputSystem>().DropFile(photo.string());
    bench::DrawFinishedFrame(harness);
    ++frames;
    busyFrames += pictures.busy();
  }
  state.counters["frames_with_worker_busy_%"] = frames ? 100.0 * busyFrames / frames : 0;
}
BENCHMARK(BM_HomeFrameWhileAPhotoIsPrepared)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
