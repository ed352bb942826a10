// Rasterises an SVG file a band of rows at a time, so that a large picture (a full-screen
// backdrop) can be made a few milliseconds at a time between a page's frames instead of in one
// long task: each band is the file drawn through a view box cut down to those rows.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

class Texture;

class SvgInSlices {
 public:
  // The picture fitted to width x height pixels keeping its aspect, as Texture::FromSvgFile makes
  // it. A file that cannot be cut (no plain view box, sizes in percent) or a small picture is
  // made whole at the first step.
  SvgInSlices(std::filesystem::path svg, int width, int height, int pixelsPerBand = kPixelsPerBand);
  ~SvgInSlices();
  SvgInSlices(const SvgInSlices&) = delete;
  SvgInSlices& operator=(const SvgInSlices&) = delete;

  // Draws bands until about budgetSeconds have gone (one at least); true once the picture is
  // whole, or known not to be makeable.
  bool Step(double budgetSeconds);
  // The whole picture, once Step said so; null when the file could not be read or drawn.
  std::shared_ptr<Texture> Take();

  // About a millisecond and a half on this machine for the home screen's sky (43 of its 1334
  // rows at 750 pixels), four times that on a slow phone.
  static constexpr int kPixelsPerBand = 32 * 1024;

 private:
  bool Begin();
  bool DrawBand();
  void MakeWhole();

  std::filesystem::path svg_;
  int width_, height_, pixelsPerBand_;
  bool begun_ = false, done_ = false;
  std::string text_;             // the file, its root tag without size and view box
  std::size_t rootAt_ = 0;       // where each band writes its own, just past "<svg"
  float viewX_ = 0, viewY_ = 0;  // the view box's origin and width, in the file's units
  float viewWidth_ = 0;
  float scale_ = 1;  // pixels per unit of the file
  int rowsPerBand_ = 1, nextRow_ = 0;
  SDL_Surface* picture_ = nullptr;  // the bands drawn so far
  std::shared_ptr<Texture> whole_;
};

}  // namespace engine
