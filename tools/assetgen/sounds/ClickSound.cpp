// The button click: a short, light wooden tick.
#include "tools/assetgen/sounds/Effects.h"
#include "tools/assetgen/sounds/Levels.h"
#include "tools/assetgen/sounds/Voices.h"

namespace assetgen::sound {

Samples ClickSound() {
  constexpr double kSeconds = 0.08;
  Samples out(SampleCount(kSeconds), 0.0f);
  MixInto(out, Wood(1750, kSeconds), 0, 1.0f);
  // A lower knock under the tick, so the click feels like a press rather than a beep.
  MixInto(out, Wood(620, kSeconds), 0, 0.35f);
  FinishEffect(out, kEffectPeakDbfs);
  return out;
}

}  // namespace assetgen::sound
