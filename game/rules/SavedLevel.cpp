/*
 * Turns a level in progress into one line of text and back. SetBoard takes a snapshot of a running
 * board and Format writes it; Parse rebuilds the snapshot and Board lays it out on the given
 * cells. Parse is strict: any field that fails makes the whole result null, so what it returns has
 * connected pieces numbered from 1 without gaps, and placements within range. Board adds the check
 * that Parse leaves out, whether the pieces really fit together.
 */
#include "game/rules/SavedLevel.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>

#include "game/rules/PieceMapping.h"

namespace game {
namespace {

constexpr std::string_view kVersion = "v1";
constexpr int kFields = 9;
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kHex = "0123456789ABCDEF";

// The rest after the last separator is pushed too, so the result is never empty: an empty text
// gives one empty part, and "a,," gives three parts. The views point into text, which has to
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Plain decimal only: no sign other than a leading '-', no blanks, nothing after the digits.
std::optional<int> ParseInt(std::string_view text, int min, int max) {
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so end must reach the end of the
  // text: "12x" is refused here. A number too large for int comes back through error.
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
  return value;
}

bool NeedsEscape(unsigned char c) { return c < 0x20 || c > 0x7e || c == ';' || c == '%'; }

std::string Escape(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    // As unsigned, a byte such as 0xC3 stays positive, which keeps c >> 4 within the 16 entries of
    // kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (!NeedsEscape(c)) {
      out += ch;
      continue;
    }
    // ';' is 0x3b, so it goes out as %3B and cannot be taken for a field separator.
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '%') {
      // Escape would have encoded such a byte, so finding it bare means the text was not written
      // by Format.
      if (NeedsEscape(static_cast<unsigned char>(c))) return std::nullopt;
      out += c;
      continue;
    }
    // Both hex digits must lie inside the text: "%3B" passes with i at 0, since index 2 is its
    // last, while "%3" fails.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// The piece's first cell in row-major order, where the level's rules anchor it in its own place.
CellXY FirstCell(const Grid& cut, int value) {
  for (int i = 0; i < cut.rows(); ++i)
    for (int j = 0; j < cut.cols(); ++j)
      if (cut(i, j) == value) return {i, j};
  // No cell has a negative index, so -1 can stand for a value that does not occur; Connected
  // relies on it.
  return {-1, -1};
}

// Connected through edge steps in index space, as the board cutter grows its pieces.
bool Connected(const Grid& cut, int value) {
  // Floods outward from the first cell and compares the number of cells reached with the number
  // holding value. A second, separate patch makes the total larger than what was reached.
  const CellXY first = FirstCell(cut, value);
  if (first.x < 0) return false;
  Grid seen(cut.rows(), cut.cols());
  std::vector<CellXY> open{first};
  seen(first.x, first.y) = 1;
  int reached = 0;
  while (!open.empty()) {
    const CellXY at = open.back();
    open.pop_back();
    ++reached;
    for (const CellXY next : {CellXY{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}}) {
      // Contains comes first because a step from an edge cell leaves the grid, and reading there
      // would be out of range.
      if (!cut.Contains(next.x, next.y) || cut(next.x, next.y) != value || seen(next.x, next.y)) continue;
      // Marked when pushed, not when popped; otherwise a cell with two open neighbours could be
      // pushed twice and counted twice in reached.
      seen(next.x, next.y) = 1;
      open.push_back(next);
    }
  }
  int cells = 0;
  for (int i = 0; i < cut.rows(); ++i)
    for (int j = 0; j < cut.cols(); ++j) cells += cut(i, j) == value;
  return reached == cells;
}

std::optional<Grid> ParseCut(std::string_view size, std::string_view cells) {
  const size_t x = size.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto rows = ParseInt(size.substr(0, x), 1, SavedLevel::kMaxSide);
  const auto cols = ParseInt(size.substr(x + 1), 1, SavedLevel::kMaxSide);
  // Both sides are at most 32, so the product cannot overflow. The exact length also keeps every
  // index into cells below in range.
  if (!rows || !cols || cells.size() != static_cast<size_t>(*rows * *cols)) return std::nullopt;
  Grid cut(*rows, *cols);
  for (int i = 0; i < *rows; ++i) {
    for (int j = 0; j < *cols; ++j) {
      const char c = cells[static_cast<size_t>(i * *cols + j)];
      if (c == '.') continue;
      // The text counts pieces from 0 and the grid from 1, as 0 there means out of play: '0' is
      // stored as 1 and 'a' as 11.
      const size_t digit = kDigits.find(c);
      if (digit == std::string_view::npos) return std::nullopt;
      cut(i, j) = static_cast<int>(digit) + 1;
    }
  }
  return cut;
}

std::optional<std::vector<SavedLevel::Placement>> ParsePlaced(std::string_view text, const Grid& cut, int pieces) {
  std::vector<SavedLevel::Placement> placed;
  // No placements is a valid state, but Split would return one empty entry, which the three part
  // check below refuses.
  if (text.empty()) return placed;
  std::vector<bool> used(static_cast<size_t>(pieces), false);
  for (const std::string_view entry : Split(text, ',')) {
    const std::vector<std::string_view> parts = Split(entry, ':');
    if (parts.size() != 3) return std::nullopt;
    const auto piece = ParseInt(parts[0], 0, pieces - 1);
    const auto row = ParseInt(parts[1], 0, cut.rows() - 1);
    const auto col = ParseInt(parts[2], 0, cut.cols() - 1);
    // The range checks come before the lookup, so used is never indexed with a missing or too
    // large piece number.
    if (!piece || !row || !col || used[static_cast<size_t>(*piece)]) return std::nullopt;
    used[static_cast<size_t>(*piece)] = true;
    placed.push_back({*piece, {*row, *col}});
  }
  return placed;
}

}  // namespace

int SavedLevel::PieceCount() const {
  int count = 0;
  for (int i = 0; i < cut.rows(); ++i)
    for (int j = 0; j < cut.cols(); ++j) count = std::max(count, cut(i, j));
  return count;
}

std::optional<SavedLevel> SavedLevel::Parse(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, ';');
  // Splitting first works because ';' inside pack and picture is escaped. The count has to be
  // right before fields are read by index.
  if (fields.size() != kFields || fields[0] != kVersion) return std::nullopt;
  SavedLevel saved;
  const auto level = ParseInt(fields[1], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  auto pack = Unescape(fields[2]);
  auto picture = Unescape(fields[3]);
  auto cut = ParseCut(fields[5], fields[6]);
  if (!level || !pack || !picture || picture->empty() || (fields[4] != "t" && fields[4] != "s") || !cut)
    return std::nullopt;
  saved.level = *level;
  saved.pack = std::move(*pack);
  saved.picture = std::move(*picture);
  saved.tutorial = fields[4] == "t";
  saved.cut = std::move(*cut);

  // The highest number in the cut is taken as the piece count, so the numbers below it must each
  // be shown to occur; Connected is false for one that does not.
  const int pieces = saved.PieceCount();
  if (pieces == 0) return std::nullopt;
  for (int value = 1; value <= pieces; ++value)
    if (!Connected(saved.cut, value)) return std::nullopt;  // also catches a number left out

  auto placed = ParsePlaced(fields[7], saved.cut, pieces);
  const auto steps = ParseInt(fields[8], 0, std::numeric_limits<int>::max());
  // Fewer steps than pieces lying on the board is refused; more is fine, since a piece may have
  // been moved.
  if (!placed || !steps || *steps < static_cast<int>(placed->size())) return std::nullopt;
  saved.placed = std::move(*placed);
  saved.steps = *steps;

  // Placements count pieces from 0 and the cut from 1, hence the + 1.
  const auto ownPlace = [&saved](const Placement& p) { return p.anchor == FirstCell(saved.cut, p.piece + 1); };
  const bool allInOwnPlace = std::all_of(saved.placed.begin(), saved.placed.end(), ownPlace);
  // A solved board is never a level in progress; the tutorial lays pieces only where they belong.
  if (allInOwnPlace && static_cast<int>(saved.placed.size()) == pieces) return std::nullopt;
  if (saved.tutorial && !allInOwnPlace) return std::nullopt;
  return saved;
}

std::string SavedLevel::Format() const {
  std::string text(kVersion);
  text += ';' + std::to_string(level) + ';' + Escape(pack) + ';' + Escape(picture) + ';' + (tutorial ? "t" : "s");
  text += ';' + std::to_string(cut.rows()) + 'x' + std::to_string(cut.cols()) + ';';
  for (int i = 0; i < cut.rows(); ++i) {
    for (int j = 0; j < cut.cols(); ++j) {
      const int value = cut(i, j);
      // More pieces than digits cannot be written; '?' makes the value one that is never read back.
      text += value <= 0 ? '.' : value <= kMaxPieces ? kDigits[static_cast<size_t>(value - 1)] : '?';
    }
  }
  text += ';';
  for (size_t k = 0; k < placed.size(); ++k) {
    if (k > 0) text += ',';
    const Placement& p = placed[k];
    text += std::to_string(p.piece) + ':' + std::to_string(p.anchor.x) + ':' + std::to_string(p.anchor.y);
  }
  text += ';' + std::to_string(steps);
  return text;
}

std::vector<Grid> SavedLevel::Masks() const {
  // Sized by the highest number, with value v going to mask v - 1. A number missing from the cut
  // would leave an empty mask, which Parse rules out for stored levels.
  std::vector<Grid> masks(static_cast<size_t>(PieceCount()), Grid(cut.rows(), cut.cols()));
  for (int i = 0; i < cut.rows(); ++i)
    for (int j = 0; j < cut.cols(); ++j)
      if (cut(i, j) > 0) masks[static_cast<size_t>(cut(i, j) - 1)](i, j) = 1;
  return masks;
}

void SavedLevel::SetBoard(const BoardModel& board) {
  cut = Grid(board.cells().rows(), board.cells().cols());
  for (int k = 0; k < board.AddedPieces(); ++k) {
    const std::vector<CellXY>& points = board.PieceCells(k);
    for (int c = 0; c < static_cast<int>(points.size()); ++c) {
      // The anchor is the piece's own first cell, so both parities agree and no row shift applies:
      // this gives the place the piece was cut from, not where it lies now.
      const CellXY cell = PieceMapping::MapCell(points, points[0], c);
      if (cut.Contains(cell.x, cell.y)) cut(cell.x, cell.y) = k + 1;
    }
  }
  placed = board.placements();
  steps = board.Steps();
}

std::optional<BoardModel> SavedLevel::Board(const Grid& cells) const {
  if (cut.rows() != cells.rows() || cut.cols() != cells.cols()) return std::nullopt;
  // The cut and the cells must agree in both directions: a piece cell on a blocked cell fails, and
  // so does a free cell that no piece covers.
  for (int i = 0; i < cells.rows(); ++i)
    for (int j = 0; j < cells.cols(); ++j)
      if ((cut(i, j) > 0) != (cells(i, j) == BoardModel::kFree)) return std::nullopt;
  BoardModel board(cells, Masks());
  // Order matters, as each piece must fit among those laid before it. A refusal drops the whole
  // board, so the caller never gets one half restored.
  for (const Placement& p : placed)
    if (!board.LayBack(p.piece, p.anchor)) return std::nullopt;
  board.SetSteps(steps);
  return board;
}

}  // namespace game
