// The demonstration firmware as the simulator meets it: pages, fields and
// help texts built from the sources in firmware/.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "firmware/romasm/cp1252.h"
#include "tests/firmware/firmware_fixture.h"
#include "tests/firmware/rom_runner.h"

namespace di1 {
namespace {

using romasm::Language;

struct Firmware {
  romasm::BuiltFirmware built;
  std::vector<std::string> errors;
};

const Firmware& Demo() {
  static const Firmware fw = [] {
    romasm::BuildOptions complete;
    complete.complete = true;
    auto built = romasm::BuildFirmware(test::DemonstrationSources(), complete);
    return Firmware{built.value, built.errors};
  }();
  return fw;
}

const romasm::RomImages& Rom(Language lang) {
  return lang == Language::German ? Demo().built.german : Demo().built.english;
}

int Index(const char* label) { return Demo().built.ram.Find(label)->address - 0xC000; }

test::ScriptRun RunPage(Language lang, int page, const std::vector<std::pair<std::string, int>>& ram = {}) {
  return test::RunPageScript(Rom(lang).romA, page, test::Ram(Demo().built.ram, ram));
}

TEST(DemonstrationFirmware, BuildsCompleteWithoutErrors) {
  EXPECT_TRUE(Demo().errors.empty()) << Demo().errors.front();
}

TEST(DemonstrationFirmware, MainPageDeclaresItsTenFieldsInCursorOrder) {
  struct Expect {
    const char* var;
    int low, high, row;
  } fields[] = {
      {"infnr1w", 1, 31, 0},   {"infnr2w", 1, 31, 1}, {"infnr3w", 1, 31, 2}, {"mcw", 0, 50, 3},
      {"swzlr2w", -10, 10, 4}, {"flag1w", -1, 1, 5},  {"legnrw", 0, 20, 6},  {"infnr4w", 1, 31, 7},
      {"infnr5w", 1, 31, 8},   {"infnr6w", 1, 31, 9},
  };
  for (Language lang : {Language::German, Language::English}) {
    for (int type : {1, 2, 14, 25, 27, 31}) {
      test::ScriptRun run = RunPage(lang, 0,
                                    {{"infnr1w", type},
                                     {"infnr2w", type},
                                     {"infnr3w", type},
                                     {"infnr4w", type},
                                     {"infnr5w", type},
                                     {"infnr6w", type},
                                     {"gpgerade5w", type % 2}});
      ASSERT_EQ(run.fields.size(), 10u) << type;
      for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(run.fields[k].ramIndex, Index(fields[k].var)) << k;
        EXPECT_EQ(run.fields[k].low, fields[k].low) << k;
        EXPECT_EQ(run.fields[k].high, fields[k].high) << k;
        EXPECT_EQ(run.fields[k].row, fields[k].row) << k;
      }
    }
  }
}

TEST(DemonstrationFirmware, InfoLinesShowTheirTypeWithTheLineValues) {
  // Info line 4 (row 7) of type 1 shows lcd40..lcd44 as a clock and a time.
  test::ScriptRun run =
      RunPage(Language::English, 0,
              {{"infnr4w", 1}, {"lcd40", 12}, {"lcd41", 31}, {"lcd42", 52}, {"lcd43", 1}, {"lcd44", 14}});
  EXPECT_NE(run.Row(7).find(" 12:31:52 1:14"), std::string::npos) << run.Row(7);
  // Type 18 on line 1 (row 0): the altitude from lcd10, in metres whatever
  // the altitude setting (the logic does not convert it).
  for (int feet : {0, 1}) {
    run = RunPage(Language::German, 0, {{"infnr1w", 18}, {"lcd10", 2476}, {"meftset", feet}});
    EXPECT_NE(run.Row(0).find(" 2476 M"), std::string::npos) << run.Row(0);
  }
}

// Every type's name is the field the knob turns, and a blank parts it from
// the first value: no name runs into its value, in either language.
TEST(DemonstrationFirmware, InfoLineNamesStandApartFromTheirValues) {
  for (Language lang : {Language::German, Language::English}) {
    for (int type = 1; type <= 31; ++type) {
      test::ScriptRun run = RunPage(lang, 0, {{"infnr1w", type}, {"lcd10", 7}, {"lcd11", 7}});
      const test::ScriptField& name = run.fields[0];
      const std::string row = run.Row(0);
      EXPECT_EQ(name.col, 0);
      EXPECT_NE(row[0], ' ') << type << ": " << row;
      EXPECT_EQ(row[name.width], ' ') << type << ": " << row;
      EXPECT_NE(row.find_first_not_of(' ', name.width), std::string::npos) << type << ": " << row;
    }
  }
}

// The wind lines mark how the wind was measured; the nearest-airfield line
// shows the airfield's name with the GND mark from text slot 1.
TEST(DemonstrationFirmware, InfoLinesShowWindKindAndNearestNames) {
  const std::pair<int, char> kinds[] = {{0, ' '}, {1, '>'}, {2, '*'}};
  for (int type : {3, 4}) {
    for (const auto& [windType, mark] : kinds) {
      test::ScriptRun run = RunPage(Language::German, 0, {{"infnr1w", type}, {"windtypw", windType}});
      EXPECT_EQ(run.Row(0)[7], mark) << type << ": " << run.Row(0);
    }
  }
  std::string slots(80, ' ');
  slots.replace(8, 6, "INNSB_");
  slots.replace(16, 5, "FERNP");
  test::ScriptRun run = test::RunPageScript(
      Rom(Language::English).romA, 0,
      test::Ram(Demo().built.ram, {{"infnr1w", 27}, {"infnr2w", 28}, {"lcd10", 27}, {"lcd21", 286}}), slots);
  EXPECT_NE(run.Row(0).find("INNSB_ 027"), std::string::npos) << run.Row(0);
  EXPECT_NE(run.Row(1).find("FERNP "), std::string::npos) << run.Row(1);
  EXPECT_NE(run.Row(1).find("286$"), std::string::npos) << run.Row(1);
}

// A setting edited on two pages stops at the same limits on both (QNH on
// the QNH and the altitude alarm pages, the leg on the flight, route set-up
// and route pages). The page-local words mean something else on each page.
TEST(DemonstrationFirmware, AVariableHasTheSameLimitsOnEveryPage) {
  const std::set<std::string> pageLocal = {"index1w", "index2w", "index3w", "flag1w",  "flag2w",
                                           "flag3w",  "flag4w",  "swzlr1w", "swzlr2w", "swzlr3w",
                                           "swzlr4w", "swzlr5w", "swzlr6w"};
  std::map<int, std::string> localIndex;
  for (const std::string& label : pageLocal) localIndex[Index(label.c_str())] = label;
  for (Language lang : {Language::German, Language::English}) {
    std::map<int, std::pair<int, int>> limits;  // RAM index -> low, high
    std::map<int, int> firstPage;
    for (int page = 0; page <= 23; ++page) {
      for (const test::ScriptField& f : RunPage(lang, page, {{"txtnrw", page}}).fields) {
        if (localIndex.count(f.ramIndex)) continue;
        auto [it, fresh] = limits.emplace(f.ramIndex, std::make_pair(f.low, f.high));
        if (fresh) {
          firstPage[f.ramIndex] = page;
          continue;
        }
        EXPECT_EQ(it->second, std::make_pair(f.low, f.high))
            << "RAM index " << f.ramIndex << " on page " << page << " and page " << firstPage[f.ramIndex];
      }
    }
    EXPECT_TRUE(limits.count(Index("qnhw")));
    EXPECT_TRUE(limits.count(Index("legnrw")));
  }
}

TEST(DemonstrationFirmware, EveryMenuScreenHasOneFieldPerLine) {
  struct Screen {
    int level, screen, fields;
    const char* row1German;
  } screens[] = {
      {0, 0, 12, "FLUGSEITE"},    {0, 1, 12, "HOEHENALARM"},    {1, 0, 5, "FLUGPLATZLISTE"},
      {2, 0, 12, " 1 EINHEITEN"}, {2, 1, 11, "11 ZENTRIERTON"}, {3, 0, 5, "GERAET DI1 / VI1V"},
  };
  for (const Screen& s : screens) {
    for (Language lang : {Language::German, Language::English}) {
      test::ScriptRun run =
          RunPage(lang, -1, {{"menuesw1", s.level}, {"menuesw0", s.screen}, {"menuesw2", s.screen}});
      ASSERT_EQ(static_cast<int>(run.fields.size()), s.fields) << s.level << "/" << s.screen;
      for (int k = 0; k < s.fields; ++k) {
        const test::ScriptField& f = run.fields[k];
        EXPECT_EQ(f.row, k);
        EXPECT_EQ(f.col, 0);
        EXPECT_EQ(f.ramIndex, Index("menuesw0"));
        EXPECT_EQ(f.low, 0);
        EXPECT_EQ(f.high, 0);
        // The field is exactly as wide as its text.
        const std::string row = run.Row(k);
        EXPECT_NE(row[f.width - 1], ' ') << row;
        EXPECT_EQ(row.find_last_not_of(' ') + 1, static_cast<size_t>(f.width)) << row;
      }
      if (lang == Language::German) {
        EXPECT_EQ(run.Row(1).substr(0, std::string(s.row1German).size()), s.row1German);
      }
    }
  }
}

TEST(DemonstrationFirmware, PagesOneToTwentyThreeStartWithThePageNumberField) {
  for (Language lang : {Language::German, Language::English}) {
    for (int page = 1; page <= 23; ++page) {
      test::ScriptRun run = RunPage(lang, page, {{"txtnrw", page}});
      ASSERT_FALSE(run.fields.empty()) << page;
      const test::ScriptField& f = run.fields[0];
      EXPECT_EQ(f.ramIndex, Index("txtnrw")) << page;
      EXPECT_EQ(f.low, 1);
      EXPECT_EQ(f.high, 23);
      EXPECT_EQ(f.row, 0);
      EXPECT_EQ(f.col, 0);
      EXPECT_EQ(f.width, 2);
      char number[4];
      std::snprintf(number, sizeof number, "%02d", page);
      EXPECT_EQ(run.Row(0).substr(0, 2), number) << page;
      EXPECT_NE(run.Row(0).substr(3).find_first_not_of(' '), std::string::npos) << "a title";
    }
  }
}

// The airspace graphic's large frame runs through columns 2 and 19 of rows
// 1..8: a character there would be struck through by the frame's edge.
TEST(DemonstrationFirmware, AirspaceTextStaysInsideTheFrame) {
  for (Language lang : {Language::German, Language::English}) {
    for (int units = 0; units <= 2; ++units) {
      test::ScriptRun run =
          RunPage(lang, 21, {{"txtnrw", 21}, {"kmmiset", units}, {"gpgerade5w", units % 2}});
      for (int row = 1; row <= 8; ++row) {
        const std::string line = run.Row(row);
        EXPECT_EQ(line[2], ' ') << row << ": " << line;
        EXPECT_EQ(line[19], ' ') << row << ": " << line;
      }
    }
  }
}

// The logic reads some lines by their cursor number (the wind page's seven
// lines, the settings page's line 3 of the pilot names) and consumes the step
// counters it finds there; a field out of order or with one-sided limits
// would turn the knob into the wrong change.
TEST(DemonstrationFirmware, LinesTheLogicReadsByNumberSitInCursorOrder) {
  struct Line {
    int page;
    std::vector<std::pair<std::string, int>> state;
    int line;
    const char* var;
    int low, high;
  } lines[] = {
      {9, {}, 1, "swzlr1w", -10, 10},
      {9, {}, 2, "swzlr1w", -10, 10},
      {9, {}, 3, "swzlr1w", -10, 10},
      {9, {}, 4, "swzlr1w", -10, 10},
      {9, {}, 5, "swzlr1w", -10, 10},
      {9, {}, 6, "swzlr1w", -10, 10},
      {9, {}, 7, "swzlr1w", -10, 10},
      {4, {}, 1, "qnhw", -53, 47},  // 960 hPa must be reachable: it resets the offset
      {4, {}, 2, "hmsrnpw", -3000, 3000},
      {4, {}, 3, "hmgpnpw", -3000, 3000},
      {4, {}, 4, "swzlr1w", -10, 10},
      {3, {{"setpnrw", 17}}, 3, "swzlr1w", -10, 10},
      {3, {{"setpnrw", 17}}, 2, "index1w", 1, 9},
      {3, {{"setpnrw", 20}}, 1, "index1w", 0, 4},
      {3, {{"setpnrw", 20}}, 3, "flag2w", 0, 0},
      {3, {{"setpnrw", 13}, {"poltypw", 4}}, 2, "polglzxw", 20, 70},
      {3, {{"setpnrw", 13}, {"poltypw", 4}}, 4, "pol2mxw", 100, 250},
      {11, {}, 1, "funktestw", 0, 3},
  };
  for (Language lang : {Language::German, Language::English}) {
    for (const Line& l : lines) {
      auto state = l.state;
      state.push_back({"txtnrw", l.page});
      const test::ScriptRun run = RunPage(lang, l.page, state);
      ASSERT_GT(static_cast<int>(run.fields.size()), l.line) << "page " << l.page << " line " << l.line;
      const test::ScriptField& f = run.fields[l.line];
      EXPECT_EQ(f.ramIndex, Index(l.var)) << "page " << l.page << " line " << l.line;
      EXPECT_EQ(f.low, l.low) << "page " << l.page << " line " << l.line;
      EXPECT_EQ(f.high, l.high) << "page " << l.page << " line " << l.line;
    }
  }
}

// Only the user polar may be edited line by line; the built-in polars show
// their values without fields.
TEST(DemonstrationFirmware, PolarValuesAreFieldsOnlyForTheUserPolar) {
  for (Language lang : {Language::German, Language::English}) {
    EXPECT_EQ(RunPage(lang, 3, {{"setpnrw", 13}, {"poltypw", 0}}).fields.size(), 2u);
    EXPECT_EQ(RunPage(lang, 3, {{"setpnrw", 13}, {"poltypw", 4}}).fields.size(), 5u);
  }
}

TEST(DemonstrationFirmware, EveryDeclaredFieldHasAHelpTextInBothLanguages) {
  std::vector<std::vector<std::pair<std::string, int>>> states = {{}};
  for (int level = 0; level <= 3; ++level)
    for (int screen = 0; screen <= 1; ++screen)
      states.push_back({{"menuesw1", level}, {"menuesw0", screen}, {"menuesw2", screen}});
  const std::vector<uint8_t> zero(16384, 0);
  for (Language lang : {Language::German, Language::English}) {
    for (int page = -1; page <= 23; ++page) {
      for (const auto& state : states) {
        for (const test::ScriptField& f : RunPage(lang, page, state).fields)
          EXPECT_FALSE(test::RunHelpStream(Rom(lang).romB, page, f.help, zero).empty())
              << "page " << page << " help " << f.help;
        if (page != -1) break;
      }
    }
  }
}

// The words of a text with the punctuation around them taken off.
std::string Bare(const std::string& word) {
  const std::string punctuation = ".,;:!?()\"'";
  const size_t first = word.find_first_not_of(punctuation);
  if (first == std::string::npos) return "";
  return word.substr(first, word.find_last_not_of(punctuation) - first + 1);
}

// Every word the help sources hold (commands and break marks taken out), and
// the help numbers each page's help source gives a text.
struct HelpSources {
  std::set<std::string> words;
  std::map<int, std::set<int>> helpNumbers;
};

HelpSources ReadHelpSources() {
  HelpSources out;
  for (const auto& e : std::filesystem::directory_iterator(DI1_SOURCE_DIR "/firmware/help")) {
    std::ifstream in(e.path());
    std::string line;
    int page = 0;
    while (std::getline(in, line)) {
      std::istringstream head(line);
      std::string directive;
      head >> directive;
      if (directive == "@page") head >> page;
      if (directive == "@help") {
        int help = 0;
        head >> help;
        out.helpNumbers[page].insert(help);
      }
      for (size_t p = line.find("{-}"); p != std::string::npos; p = line.find("{-}")) line.erase(p, 3);
      for (size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open)) {
        const size_t close = line.find('}', open);
        line.replace(open, close == std::string::npos ? std::string::npos : close + 1 - open, " ");
      }
      std::istringstream words(line);
      for (std::string w; words >> w;) out.words.insert(Bare(w));
    }
  }
  return out;
}

// What the display shows of every help text, with every RAM byte at the same
// value v for v = 0..255, so that every branch of every select shows once:
// no line wider than the 20 columns, and no word cut but at a hyphen that the
// next line finishes.
TEST(DemonstrationFirmware, HelpScreensFitTheDisplayWithoutCutWords) {
  const HelpSources sources = ReadHelpSources();
  auto known = [&](const std::string& w) { return sources.words.count(w) > 0; };
  for (Language lang : {Language::German, Language::English}) {
    for (const auto& [page, helps] : sources.helpNumbers) {
      for (int help : helps) {
        std::set<std::string> texts;
        for (int v = 0; v <= 255; ++v)
          texts.insert(romasm::Cp1252ToUtf8(test::RunHelpStream(
              Rom(lang).romB, page, help, std::vector<uint8_t>(16384, static_cast<uint8_t>(v)))));
        for (const std::string& text : texts) {
          std::vector<std::vector<std::string>> lines;
          std::istringstream in(text);
          for (std::string line; std::getline(in, line);) {
            size_t columns = 0;
            for (unsigned char c : line) columns += (c & 0xC0) != 0x80;
            EXPECT_LE(columns, 20u) << "page " << page << " help " << help << ": " << line;
            std::istringstream words(line);
            lines.emplace_back();
            for (std::string w; words >> w;) lines.back().push_back(Bare(w));
          }
          for (size_t l = 0; l < lines.size(); ++l) {
            for (size_t k = 0; k < lines[l].size(); ++k) {
              const std::string& w = lines[l][k];
              if (w.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                      std::string::npos ||
                  known(w))
                continue;
              // The head of a broken word: it ends its line in a hyphen, and
              // the next line's first word completes it.
              const bool head =
                  k + 1 == lines[l].size() && w.back() == '-' && l + 1 < lines.size() &&
                  !lines[l + 1].empty() &&
                  (known(w + lines[l + 1][0]) || known(w.substr(0, w.size() - 1) + lines[l + 1][0]));
              const bool tail = k == 0 && l > 0 && !lines[l - 1].empty() &&
                                lines[l - 1].back().back() == '-' &&
                                (known(lines[l - 1].back() + w) ||
                                 known(lines[l - 1].back().substr(0, lines[l - 1].back().size() - 1) + w));
              EXPECT_TRUE(head || tail) << "page " << page << " help " << help << ": '" << w << "' is cut\n"
                                        << text;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace di1
