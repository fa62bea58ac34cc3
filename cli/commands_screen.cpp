// screen, cursor, help, status, png, pbm: what the simulated display shows.

#include <fstream>

#include "cli/png_file.h"
#include "cli/runner.h"
#include "core/lcd/screen_text.h"

namespace di1::cli {
namespace {

using Args = const std::vector<std::string>&;

// 12 rows of exactly 20 characters: codes outside 32..126 print as '?';
// with "shown", each cell as the character its glyph shows (UTF-8).
void PrintScreen(Runner& r, Args a) {
  ScreenTextForm form = ScreenTextForm::Codes;
  if (!a.empty()) {
    if (a[0] != "shown") throw CommandError("screen takes no argument or \"shown\"");
    form = ScreenTextForm::Shown;
  }
  *r.out << ScreenText(r.sim->render, form);
}

void PrintCursor(Runner& r, Args) {
  const FieldCursorState& c = r.sim->cursor;
  *r.out << "row " << c.row << " column " << c.column << " width " << c.width << "\n";
}

// The help text with plain "\n" line ends.
void PrintHelp(Runner& r, Args) {
  std::string text;
  for (char ch : r.sim->help.text) {
    if (ch != '\r') text += ch;
  }
  if (text.empty() || text.back() != '\n') text += '\n';
  *r.out << text;
}

void PrintStatus(Runner& r, Args) { *r.out << r.sim->cursor.statusText << "\n"; }

// The display area at 1:1: light green background, black ink.
void WritePng(Runner& r, Args a) {
  const Display& d = r.sim->display;
  constexpr uint8_t kBackground[3] = {192, 255, 192};
  constexpr uint8_t kInk[3] = {0, 0, 0};
  std::vector<uint8_t> rgb;
  rgb.reserve(Display::kWidth * Display::kHeight * 3);
  for (int y = 0; y < Display::kHeight; ++y)
    for (int x = 0; x < Display::kWidth; ++x) {
      const uint8_t* colour = Ink(d, x, y) ? kInk : kBackground;
      rgb.insert(rgb.end(), colour, colour + 3);
    }
  if (!WritePngFile(a[0], Display::kWidth, Display::kHeight, rgb)) throw CommandError("cannot write " + a[0]);
}

// The display area at 1:1 as a plain-text PBM: one text line per pixel row,
// 1 for ink, so that an image kept as a golden file reads and diffs as text.
void WritePbm(Runner& r, Args a) {
  const Display& d = r.sim->display;
  std::ofstream out(a[0], std::ios::binary);
  out << "P1\n# DI1 display area, 1 = ink\n" << Display::kWidth << " " << Display::kHeight << "\n";
  for (int y = 0; y < Display::kHeight; ++y) {
    std::string row(Display::kWidth, '0');
    for (int x = 0; x < Display::kWidth; ++x)
      if (Ink(d, x, y)) row[x] = '1';
    out << row << "\n";
  }
  out.close();  // the close too: a full disk may show only there
  if (!out) throw CommandError("cannot write " + a[0]);
}

}  // namespace

void RegisterScreenCommands(CommandTable& table) {
  table["screen"] = {"screen [shown]", 0, 1, PrintScreen};
  table["cursor"] = {"cursor", 0, 0, PrintCursor};
  table["help"] = {"help", 0, 0, PrintHelp};
  table["status"] = {"status", 0, 0, PrintStatus};
  table["png"] = {"png FILE", 1, 1, WritePng};
  table["pbm"] = {"pbm FILE", 1, 1, WritePbm};
}

}  // namespace di1::cli
