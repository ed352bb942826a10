// The parts the head pictures are drawn from: the background, eyes, mouths, cheeks and noses,
// placed around a face's centre on the 256-pixel head canvas.
#pragma once

#include "tools/assetgen/pictures/Canvas.h"

namespace assetgen::pictures {

// A soft radial gradient of one colour with a ring of lighter dots, over the whole square.
void PaintHeadBackground(Canvas& canvas, Rgb colour);
// Two eyes `apart` pixels apart around `centre`: white, iris, pupil and a gleam.
void PaintEyes(Canvas& canvas, Vec centre, float apart, float size, Rgb iris);
// Two closed, happy eyes (upward arcs).
void PaintHappyEyes(Canvas& canvas, Vec centre, float apart, float size, Rgb ink);
void PaintSmile(Canvas& canvas, Vec centre, float width, Rgb ink);
// An open, laughing mouth with a tongue.
void PaintLaugh(Canvas& canvas, Vec centre, float width);
void PaintCheeks(Canvas& canvas, Vec centre, float apart, float size);

// The people and the animals, each on its background.
void PaintGirlWithBob(Canvas& canvas);
void PaintBoyWithCap(Canvas& canvas);
void PaintGrandpa(Canvas& canvas);
void PaintGirlWithPigtails(Canvas& canvas);
void PaintCat(Canvas& canvas);
void PaintBear(Canvas& canvas);
void PaintPanda(Canvas& canvas);
void PaintFox(Canvas& canvas);
void PaintFrog(Canvas& canvas);
void PaintRabbit(Canvas& canvas);
void PaintPenguin(Canvas& canvas);

}  // namespace assetgen::pictures
