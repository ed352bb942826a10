// One frame of a busy scene: updates, 20 timed routines, 50 tweens, and drawing 300 images and
// hexagonal picture cells to the offscreen target.
#include <benchmark/benchmark.h>

#include "bench/FrameCost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonImage.h"

namespace {

using namespace engine;

class Ticker : public Component {
 public:
  // Never returns, so each started routine keeps waking the scheduler for the whole run.
  Routine Tick() {
    for (;;) {
      co_await WaitForSeconds(0.05f);
      ++ticks;
    }
  }
  long ticks = 0;
};

void BuildBusyScene() {
  const auto picture = Texture::Solid(512, 512, {200, 120, 60, 255});
  GameObject* root = GameObject::Create("root");
  for (int i = 0; i < 300; ++i) {
    GameObject* o = GameObject::Create("item", root);
    // Fifteen columns by twenty rows: item 299 lands at x = 14 * 48 - 340 = 332, y = 19 * 60 - 600
    // = 540. The spacing is smaller than an item's 88 x 76, so neighbours overlap.
    o->SetLocalPosition({static_cast<float>(i % 15) * 48 - 340, static_cast<float>(i / 15) * 60 - 600, 0});
    o->SetSize({88, 76});
    if (i % 2) {
      // Offsets stay below 400, so the cut ends by 399 + 88 = 487, inside the 512-pixel picture.
      o->AddComponent<PolygonImage>()->SetSprite(Sprite::Create(picture, {(i * 17) % 400, (i * 29) % 400, 88, 76}));
    } else {
      o->AddComponent<Image>()->SetColor(Color::Hex(0x3060c0 + static_cast<unsigned>(i)));
    }
    // Endless loops keep the scene moving however many iterations run.
    if (i < 50) tween::LocalMoveXTo(o, o->localPosition().x + 30, 0.8f).SetLoops(-1, LoopType::Yoyo);
    if (i < 20) {
      auto* ticker = o->AddComponent<Ticker>();
      ticker->StartCoroutine("tick", ticker->Tick());
    }
  }
}

void BM_BusyFrame(benchmark::State& state) {
  testing::Harness harness;
  harness.engine().scenes().Register("Busy", BuildBusyScene);
  harness.LoadScene("Busy");
  // Made before the loop, so no iteration pays for creating the renderer.
  if (!harness.app().EnsureRenderer()) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  // Declared after the harness, hence destroyed first: teardown is not counted.
  const bench::ProcessCpuMeter cpu(state);
  for (auto _ : state) bench::DrawFinishedFrame(harness);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
