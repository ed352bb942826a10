// What the OpenGL driver reads once, when the first window is made for it. Those settings go
// before that window, and before any other thread starts: the environment is not safe to change
// while another thread may be reading it.
#pragma once

namespace engine {

struct RendererOptions;

// Raster threads for a software OpenGL (Mesa's llvmpipe) drawing a window of that many pixels on
// that many processors: enough for the window's whole frame, few enough that a small change does
// not wake a crowd. At least two, at most one a processor.
int SoftwareRasterThreads(long long windowPixels, int processors);

// The driver's settings for a window (none for a headless run); a setting the player's
// environment already makes is kept. Needs SDL's video, for a full screen's size.
void PrepareDriverForWindow(const RendererOptions& options);

}  // namespace engine
