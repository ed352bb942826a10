// The easing curves a tween maps its progress through: Linear and the usual In/Out/InOut
// families (Penner's forms), each taking 0 to exactly 0 and 1 to exactly 1.
#pragma once

namespace engine {

// A tween without SetEase runs Linear; the game states an ease where it wants one.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for t in [0, 1] (t outside is clamped). Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
