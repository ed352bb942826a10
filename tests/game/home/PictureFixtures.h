// Small picture files made inside a test: painted pixel by pixel and saved as PNG or JPEG, plus
// the ways a file can go wrong (cut short, not a picture at all, a header promising too much).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Texture.h"

struct SDL_Surface;

namespace game::fixtures {

using Painter = std::function<engine::Pixel(int x, int y)>;

// Busy blocks of colour everywhere: every cell of the board is told apart easily.
engine::Pixel Busy(int x, int y);
// One plain colour: every cell looks the same.
engine::Pixel Plain(int x, int y);

SDL_Surface* Paint(int width, int height, const Painter& colourAt);
// Each writes the file and returns its path.
std::filesystem::path WritePng(const std::filesystem::path& file, int width, int height, const Painter& colourAt);
std::filesystem::path WriteJpeg(const std::filesystem::path& file, int width, int height, const Painter& colourAt);
std::filesystem::path WriteText(const std::filesystem::path& file, const std::string& text);
// Keeps the first part of the file only.
void CutShort(const std::filesystem::path& file, double keep);
// Puts an EXIF block with that orientation right after a JPEG's start marker, as a camera does.
void AddExifOrientation(const std::filesystem::path& jpeg, int orientation);
// A progressive JPEG in scans: its DC first, then each colour's AC coefficients one scan per
// coefficient band of acBand coefficients (63: the usual few scans; 1: 190 scans).
std::filesystem::path WriteProgressiveJpeg(const std::filesystem::path& file, int width, int height,
                                           const Painter& colourAt, int acBand);
// A PNG whose header says width x height, with nothing decodable behind it.
std::filesystem::path WritePngHeader(const std::filesystem::path& file, uint32_t width, uint32_t height);

}  // namespace game::fixtures
