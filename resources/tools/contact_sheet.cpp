// di1-contact-sheet: tiles pictures of the display into one sheet with a
// label above each, and compares two pictures pixel by pixel.
//
//   di1-contact-sheet --columns N --out SHEET.png LABEL=PICTURE.png ...
//   di1-contact-sheet --same A.png B.png
//
// Labels are drawn with a small built-in pixel font (digits, '.', '-' and
// blank), so the sheet is the same on every machine. --same exits 0 when
// both pictures have the same size and pixels, 1 otherwise: the check of
// the committed sheets compares pixels, not the bytes a PNG library writes.

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kScale = 2;      // label pixels per font pixel
constexpr int kGap = 8;        // space round and between tiles
constexpr int kLabelRows = 5;  // font height
// Room for the five font rows at double size plus four pixels between label and picture: 5 * 2 + 4
// = 14.
constexpr int kLabelHeight = kLabelRows * kScale + 4;
const QRgb kSheetBackground = qRgb(255, 255, 255);
const QRgb kLabelInk = qRgb(0, 0, 0);

// 3x5 glyphs, one string per row, '#' = ink.
const std::array<const char*, kLabelRows>* Glyph(char c) {
  static const std::array<const char*, kLabelRows> digits[10] = {
      {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
      {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
      {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
      {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"},
      {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"}};
  static const std::array<const char*, kLabelRows> point = {"...", "...", "...", "...", ".#."};
  static const std::array<const char*, kLabelRows> minus = {"...", "...", "###", "...", "..."};
  static const std::array<const char*, kLabelRows> blank = {"...", "...", "...", "...", "..."};
  // Any other character gets nullptr, which DrawLabel turns into a refusal.
  if (c >= '0' && c <= '9') return &digits[c - '0'];
  if (c == '.') return &point;
  if (c == '-') return &minus;
  if (c == ' ') return &blank;
  return nullptr;
}

bool DrawLabel(QImage& sheet, int x, int y, const std::string& label) {
  for (char c : label) {
    const auto* glyph = Glyph(c);
    // Stops at the first unsupported character. Glyphs drawn before it stay on the sheet, but
    // Sheet then returns without saving.
    if (!glyph) return false;
    for (int row = 0; row < kLabelRows; ++row)
      for (int col = 0; col < 3; ++col)
        if ((*glyph)[row][col] == '#')
          for (int dy = 0; dy < kScale; ++dy)
            for (int dx = 0; dx < kScale; ++dx)
              sheet.setPixel(x + col * kScale + dx, y + row * kScale + dy, kLabelInk);
    // Each character takes four font columns, three of glyph and one blank. At scale 2 a label
    // therefore advances 8 pixels per character.
    x += 4 * kScale;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: di1-contact-sheet --columns N --out SHEET.png LABEL=PICTURE.png ...\n"
               "       di1-contact-sheet --same A.png B.png\n");
  return 2;
}

int Same(const char* a, const char* b) {
  QImage first(QString::fromLocal8Bit(a));
  QImage second(QString::fromLocal8Bit(b));
  if (first.isNull() || second.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", first.isNull() ? a : b);
    return 2;
  }
  // Both images are converted to one format before comparing, so files stored in different formats
  // but holding the same pixels compare equal. A read failure returns 2, kept apart from the
  // mismatch code 1.
  first = first.convertToFormat(QImage::Format_RGB32);
  second = second.convertToFormat(QImage::Format_RGB32);
  return first == second ? 0 : 1;
}

int Sheet(int columns, const std::string& out, const std::vector<std::string>& tiles) {
  std::vector<std::pair<std::string, QImage>> pictures;
  int tileWidth = 0, tileHeight = 0;
  for (const std::string& tile : tiles) {
    // Only the first '=' splits, so the picture path may itself contain '='. An empty label is
    // allowed and draws nothing.
    const size_t eq = tile.find('=');
    if (eq == std::string::npos) return Usage();
    QImage picture(QString::fromStdString(tile.substr(eq + 1)));
    if (picture.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", tile.substr(eq + 1).c_str());
      return 2;
    }
    // Every cell takes the size of the largest picture. Smaller pictures sit at their cell's top
    // left on the white background.
    tileWidth = std::max(tileWidth, picture.width());
    tileHeight = std::max(tileHeight, picture.height());
    pictures.emplace_back(tile.substr(0, eq), picture.convertToFormat(QImage::Format_RGB32));
  }
  // Checked after all pictures are read, so an unreadable file is reported before a bad column
  // count.
  if (pictures.empty() || columns < 1) return Usage();
  // Rounds up: five pictures in two columns need (5 + 1) / 2 = 3 rows.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  const int cellWidth = tileWidth + kGap, cellHeight = kLabelHeight + tileHeight + kGap;
  QImage sheet(kGap + columns * cellWidth, kGap + rows * cellHeight, QImage::Format_RGB32);
  sheet.fill(kSheetBackground);
  // Tiles fill row by row. With two columns, tile 3 lands in column 3 % 2 = 1 of row 3 / 2 = 1.
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int x = kGap + static_cast<int>(i % columns) * cellWidth;
    const int y = kGap + static_cast<int>(i / columns) * cellHeight;
    if (!DrawLabel(sheet, x, y, pictures[i].first)) {
      std::fprintf(stderr, "label '%s': only digits, '.', '-' and blanks\n", pictures[i].first.c_str());
      return 2;
    }
    const QImage& p = pictures[i].second;
    for (int py = 0; py < p.height(); ++py)
      for (int px = 0; px < p.width(); ++px) sheet.setPixel(x + px, y + kLabelHeight + py, p.pixel(px, py));
  }
  if (!sheet.save(QString::fromStdString(out), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // --same is taken only when it and two paths are the whole argument list. Mixed with other
  // arguments it is an unknown option.
  if (args.size() == 3 && args[0] == "--same") return Same(argv[2], argv[3]);
  int columns = 0;
  std::string out;
  std::vector<std::string> tiles;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--columns" && i + 1 < args.size()) {
      // A value that is not a number gives 0, which Sheet rejects through its column check. A
      // later --columns replaces an earlier one.
      columns = std::atoi(args[++i].c_str());
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      return Usage();
    } else {
      tiles.push_back(args[i]);
    }
  }
  if (out.empty()) return Usage();
  return Sheet(columns, out, tiles);
}
