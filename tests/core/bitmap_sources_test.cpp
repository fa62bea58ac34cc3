// The picture generator run on small hand-made sources: mistakes are
// reported as "file:line: message", fail the run and write nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

using Lines = std::vector<std::string>;

// 96 blank glyphs, 13 lines each: the header of code c is on line
// 13 * (c - 32) + 1, its rows on the 12 lines after it.
Lines BlankGlyphs() {
  Lines lines;
  for (int code = 32; code <= 127; ++code) {
    lines.push_back("glyph " + std::to_string(code));
    for (int r = 0; r < 12; ++r) lines.push_back(".........");
  }
  return lines;
}
int HeaderLine(int code) { return 13 * (code - 32) + 1; }

Lines SmallPictureList() {
  // Lists pictures 101..105 once each; 101 names glyphs.txt, which RunGenerator writes beside
  // pictures.txt, and only 102 draws anything.
  return {
      "picture 101 sheet 125 110", "glyphs glyphs.txt",         "picture 102 block 55 34",  "fill 0 0 55 34",
      "picture 103 main 215 110",  "picture 104 small 215 176", "picture 105 large 215 176"};
}

// status is the raw value of std::system, so the tests only compare it with 0.
struct RunResult {
  int status = 0;
  std::string errors;
  bool wroteSource = false;
};

void WriteLines(const std::string& path, const Lines& lines) {
  std::ofstream out(path);
  for (const std::string& l : lines) out << l << "\n";
}

RunResult RunGenerator(const Lines& pictures, const Lines& glyphs) {
  // One folder per test, so that tests running side by side do not collide.
  const std::string dir = test::ScratchDir(std::string("bitmap-sources-") +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  WriteLines(dir + "/pictures.txt", pictures);
  WriteLines(dir + "/glyphs.txt", glyphs);
  // Messages are taken from standard error through errors.txt; wroteSource records whether
  // bits.cpp exists afterwards, since a failed run must leave none.
  const std::string command = std::string(DI1_BUILD_DIR) + "/di1-make-bitmaps --pictures " + dir +
                              "/pictures.txt --bmp-dir " + dir + " --cpp " + dir + "/bits.cpp 2> " + dir +
                              "/errors.txt";
  RunResult r;
  r.status = std::system(command.c_str());
  std::ifstream err(dir + "/errors.txt");
  std::stringstream text;
  text << err.rdbuf();
  r.errors = text.str();
  r.wroteSource = std::filesystem::exists(dir + "/bits.cpp");
  return r;
}

// Line numbers below are 1-based, as in the messages.
void Replace(Lines& lines, int line, const std::string& text) { lines.at(line - 1) = text; }
// Erase(l, a, 13) drops A's header and its 12 rows.
void Erase(Lines& lines, int line, int count = 1) {
  lines.erase(lines.begin() + (line - 1), lines.begin() + (line - 1 + count));
}

TEST(BitmapGenerator, WritesOutputsForSoundSources) {
  RunResult r = RunGenerator(SmallPictureList(), BlankGlyphs());
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(r.wroteSource);
  EXPECT_EQ(r.errors, "");
}

TEST(BitmapGenerator, ReportsMistakesInTheGlyphFile) {
  // Worked lines: with 'A' at 430, "glyph 64" meets 64 again there while its first block is at
  // HeaderLine('@') = 417. Erasing A's block leaves 95 blocks, so the file's last line is 95 * 13
  // = 1235. A row inserted at index a + 12 becomes line a + 13, the thirteenth row. Erasing one
  // row leaves 11, reported at the header line.
  const int a = HeaderLine('A');
  struct Case {
    const char* what;
    std::function<void(Lines&)> edit;
    std::string message;
  } cases[] = {
      {"short row", [&](Lines& l) { Replace(l, a + 3, "........"); },
       "glyphs.txt:" + std::to_string(a + 3) + ": row has 8 pixels, expected 9"},
      {"long row", [&](Lines& l) { Replace(l, a + 12, "##########"); },
       "glyphs.txt:" + std::to_string(a + 12) + ": row has 10 pixels, expected 9"},
      {"stray character", [&](Lines& l) { Replace(l, a + 3, "...x....."); },
       "glyphs.txt:" + std::to_string(a + 3) + ": unexpected character 'x'"},
      {"code out of range", [&](Lines& l) { Replace(l, a, "glyph 200"); },
       "glyphs.txt:" + std::to_string(a) + ": unknown glyph code '200' (expected 32..127)"},
      {"code not a number", [&](Lines& l) { Replace(l, a, "glyph A"); },
       "glyphs.txt:" + std::to_string(a) + ": unknown glyph code 'A'"},
      {"code given twice", [&](Lines& l) { Replace(l, a, "glyph 64"); },
       "glyphs.txt:" + std::to_string(a) + ": glyph 64 defined again (first at line " +
           std::to_string(HeaderLine('@')) + ")"},
      {"glyph left out", [&](Lines& l) { Erase(l, a, 13); },
       "glyphs.txt:" + std::to_string(95 * 13) + ": missing glyphs for codes 65"},
      {"row left out", [&](Lines& l) { Erase(l, a + 5); },
       "glyphs.txt:" + std::to_string(a) + ": glyph 65 has 11 rows, expected 12"},
      {"row too many", [&](Lines& l) { l.insert(l.begin() + a + 12, "........."); },
       "glyphs.txt:" + std::to_string(a + 13) + ": glyph 65 has more than 12 rows"},
      {"header of another character", [&](Lines& l) { Replace(l, a, "glyph 65 B"); },
       "glyphs.txt:" + std::to_string(a) + ": glyph 65 is 'A', not 'B'"},
      {"row before any glyph", [&](Lines& l) { l.insert(l.begin(), "#########"); },
       "glyphs.txt:1: pixel row outside a glyph block"},
      {"garbled header", [&](Lines& l) { Replace(l, a, "glyf 65 A"); },
       "glyphs.txt:" + std::to_string(a) + ": expected 'glyph CODE NAME'"},
  };
  // Each case edits a fresh copy of the blank glyphs and must fail, include its message among any
  // others, and leave no bits.cpp.
  for (const Case& c : cases) {
    Lines glyphs = BlankGlyphs();
    c.edit(glyphs);
    RunResult r = RunGenerator(SmallPictureList(), glyphs);
    EXPECT_NE(r.status, 0) << c.what;
    EXPECT_NE(r.errors.find(c.message), std::string::npos)
        << c.what << ": expected \"" << c.message << "\" in:\n"
        << r.errors;
    EXPECT_FALSE(r.wroteSource) << c.what;
  }
}

TEST(BitmapGenerator, ReportsMistakesInThePictureList) {
  struct Case {
    const char* what;
    std::function<void(Lines&)> edit;
    std::string message;
  } cases[] = {
      {"unknown command", [](Lines& l) { Replace(l, 4, "fil 0 0 55 34"); },
       "pictures.txt:4: unknown command 'fil'"},
      {"rectangle too large", [](Lines& l) { Replace(l, 4, "fill 0 0 56 34"); },
       "pictures.txt:4: rectangle 0 0 56 34 leaves the 55 x 34 picture"},
      {"missing number", [](Lines& l) { Replace(l, 4, "outline 0 0 55 34"); },
       "pictures.txt:4: 'outline' needs X Y W H T as whole numbers"},
      {"outline too thick", [](Lines& l) { Replace(l, 4, "outline 0 0 55 34 20"); },
       "pictures.txt:4: outline width 20 does not fit"},
      {"picture left out", [](Lines& l) { Erase(l, 6); }, "pictures.txt:6: missing picture 104"},
      {"unknown picture", [](Lines& l) { Replace(l, 6, "picture 106 small 215 176"); },
       "pictures.txt:6: unknown picture number 106 (expected 101..105)"},
      {"picture twice", [](Lines& l) { Replace(l, 6, "picture 103 again 215 176"); },
       "pictures.txt:6: picture 103 defined again (first at line 5)"},
      {"command before a picture", [](Lines& l) { l.insert(l.begin(), "fill 0 0 1 1"); },
       "pictures.txt:1: 'fill' before any picture"},
      {"sheet too small", [](Lines& l) { Replace(l, 1, "picture 101 sheet 119 110"); },
       "pictures.txt:2: the glyph sheet needs at least 120 x 104 pixels"},
      {"glyph file missing", [](Lines& l) { Replace(l, 2, "glyphs nowhere.txt"); },
       "nowhere.txt:0: cannot read the glyph file"},
  };
  // Each case edits a fresh copy of the small list, keeps the blank glyphs, and must fail with its
  // message and no bits.cpp.
  for (const Case& c : cases) {
    Lines pictures = SmallPictureList();
    c.edit(pictures);
    RunResult r = RunGenerator(pictures, BlankGlyphs());
    EXPECT_NE(r.status, 0) << c.what;
    EXPECT_NE(r.errors.find(c.message), std::string::npos)
        << c.what << ": expected \"" << c.message << "\" in:\n"
        << r.errors;
    EXPECT_FALSE(r.wroteSource) << c.what;
  }
}

}  // namespace
}  // namespace di1
