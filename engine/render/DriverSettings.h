// How a window is drawn, and what the OpenGL driver reads once, when the first window is made for
// it. Those settings go before that window, and before any other thread starts: the environment is
// not safe to change while another thread may be reading it.
#pragma once

#include <string>

namespace engine {

struct RendererOptions;

// Which of SDL's renderers draws the window.
enum class RendererKind {
  Auto,      // OpenGL, unless OpenGL here would run on the processor
  OpenGl,    // SDL's OpenGL renderer
  Software,  // SDL's own software renderer, without OpenGL
};

// What tells, before OpenGL is loaded, whether its pixels would be drawn by the processor.
struct DisplayFacts {
  std::string videoDriver;       // SDL's video driver: "x11", "wayland", ...
  std::string alwaysSoftware;    // Mesa's LIBGL_ALWAYS_SOFTWARE; empty when unset
  bool directRendering = false;  // the X server offers DRI3 or DRI2, or NVIDIA's own GLX
};

// True where OpenGL could only come from a software rasteriser such as Mesa's llvmpipe: an X
// server without direct rendering (Xvfb, a remote display, a virtual machine), or a player who
// asked Mesa for software. There, llvmpipe emulates a graphics card at a cost far above what SDL's
// software renderer pays for the same 2D frame: a JIT compiler in memory and in start-up time.
bool OpenGlRunsInSoftware(const DisplayFacts& facts);

// The facts of the display SDL's video opened. Needs SDL's video.
DisplayFacts ProbeDisplay();

// Whether a window is drawn by SDL's software renderer. Needs SDL's video.
bool DrawsInSoftware(RendererKind wanted);

// Raster threads for a software OpenGL (Mesa's llvmpipe) drawing a window of that many pixels on
// that many processors: enough for the window's whole frame, few enough that a small change does
// not wake a crowd. At least two, at most one a processor.
int SoftwareRasterThreads(long long windowPixels, int processors);

// The driver's settings for a window drawn with OpenGL (none for a headless run or a software
// renderer); a setting the player's environment already makes is kept. Needs SDL's video, for a
// full screen's size.
void PrepareDriverForWindow(const RendererOptions& options);

}  // namespace engine
