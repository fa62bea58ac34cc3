#include <gtest/gtest.h>

#include "tests/firmware/firmware_fixture.h"
#include "tests/firmware/rom_runner.h"

namespace di1 {
namespace {

using romasm::Language;

// Builds ROM B for `lang` from a page 0 with one field (help 1) and `help`.
romasm::Assembled<romasm::RomImages> BuildHelp(const std::string& help, Language lang = Language::German) {
  return romasm::BuildRomImages(test::Sources({"page 0\nfield qnhw 0 1 width 1 help 1"}, {help}), lang);
}

std::string HelpText(const std::string& help, const std::vector<std::pair<std::string, int>>& ram = {},
                     Language lang = Language::German) {
  auto rom = BuildHelp(help, lang);
  EXPECT_TRUE(rom.ok()) << rom.ErrorText();
  return test::RunHelpStream(rom.value.romB, 0, 1, test::Ram(test::SmallRamMap(), ram));
}

std::string Both(const std::string& body) { return "@page 0\n@help 1 de\n" + body + "\n@help 1 en\n" + body + "\n"; }

TEST(HelpLanguage, TextsAreStoredInWindows1252) {
  struct Case {
    const char* utf8;
    std::string stored;
  } cases[] = {
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},          // ä ö ü ß
      {"\xC3\x84\xC3\x96\xC3\x9C", "\xC4\xD6\xDC"},                      // Ä Ö Ü
      {"5\xC2\xB0 \xE2\x82\xAC\xE2\x80\xA6", "5\xB0 \x80\x85"},          // ° € …
      {"<E> QNH", "<E> QNH"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpText(Both(c.utf8)), c.stored) << c.utf8;
}

TEST(HelpLanguage, LineBreaksFollowTheSourceLines) {
  struct Case {
    const char* what;
    std::string body, text;
  } cases[] = {
      {"lines and an empty line", "AB\n\nC", "AB\n\nC"},
      {"blank lines around the text are dropped", "\n\nAB\n\n", "AB"},
      {"command-only lines add no break", "A\n{select sel}\n{case 0}\nB\n{else}\nC\n{end}\nD", "A\nB\nD"},
      {"trailing blanks are dropped", "A   \nB", "A\nB"},
      {"escapes", "{#}1 {lbrace}x{rbrace}", "#1 {x}"},
      {"long lines wrap at 20 columns", "Der Knopf stellt den MacCready-Wert ein",
       "Der Knopf stellt den\nMacCready-Wert ein"},
      {"umlauts count as one column", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 \xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6 \xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC",
       "\xE4\xE4\xE4\xE4\xE4\xE4\xE4 \xF6\xF6\xF6\xF6\xF6\xF6\xF6\n\xFC\xFC\xFC\xFC\xFC\xFC\xFC"},
      {"a word longer than the screen is cut", "ABCDEFGHIJKLMNOPQRSTUVWXY Z",
       "ABCDEFGHIJKLMNOPQRST\nUVWXY Z"},
      {"a wide line broken mid-sentence goes on in the next",
       "H\nDer Knopf stellt das QNH des Tages ein; beide\nHoehenmesser folgen.\nDann",
       "H\nDer Knopf stellt das\nQNH des Tages ein;\nbeide Hoehenmesser\nfolgen.\nDann"},
      {"the heading keeps its line", "SEITE 4: QNH/ELEVATION\nLuftdruck",
       "SEITE 4:\nQNH/ELEVATION\nLuftdruck"},
      {"a key starts a new line", "H\nDer Knopf stellt den Wert ein und dann\n<E> geht weiter.",
       "H\nDer Knopf stellt den\nWert ein und dann\n<E> geht weiter."},
      {"short lines keep their breaks", "H\n0 AUS\n1 EIN", "H\n0 AUS\n1 EIN"},
      {"lines with commands stay as written", "{#}123456789 123456789 123",
       "#123456789 123456789 123"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpText(Both(c.body)), c.text) << c.what;
}

TEST(HelpLanguage, SelectsAndCallsFollowRamBytes) {
  const std::string help =
      "@page 0\n"
      "@help 1 de\n"
      "WIND {select sel}{case 0}AUS{case 1 2}AN{else}AUTO{end}!\n"
      "{call tail}\n"
      "{selectcall sel2 zero one}\n"
      "@sub tail de\n"
      "ENDE\n"
      "@sub zero de\n"
      "null\n"
      "@sub one de\n"
      "eins\n"
      "@help 1 en\n"
      "WIND {select sel}{case 0}OFF{case 1 2}ON{else}AUTO{end}!\n";
  struct Case {
    int sel, sel2;
    const char* text;
  } cases[] = {
      {0, 0, "WIND AUS!\nENDE\nnull"}, {2, 1, "WIND AN!\nENDE\neins"}, {3, 9, "WIND AUTO!\nENDE\neins"},
      {255, 0, "WIND AUTO!\nENDE\nnull"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpText(help, {{"sel", c.sel}, {"sel2", c.sel2}}), c.text) << c.sel;
  EXPECT_EQ(HelpText(help, {{"sel", 1}}, Language::English), "WIND ON!");
}

TEST(HelpLanguage, ErrorsNameFileAndLine) {
  struct Case {
    const char* what;
    std::string source, expected;
  } cases[] = {
      {"not in Windows-1252", "@page 0\n@help 1 de\nOK \xE2\x9C\x93\n@help 1 en\nx", "h.help:3: '\xE2\x9C\x93' (U+2713) is not in Windows-1252"},
      {"underscore", "@page 0\n@help 1 de\na_b\n@help 1 en\nx", "h.help:3: '_' is dropped"},
      {"tab", "@page 0\n@help 1 de\na\tb\n@help 1 en\nx", "h.help:3: tab in a help text"},
      {"missing English", "@page 0\n@help 1 de\nx", "h.help:2: help 1 has no English text"},
      {"call in a sub", "@page 0\n@help 1 de\n{call a}\n@help 1 en\n{call a}\n@sub a de\n{call a}\n@sub a en\nx",
       "h.help:7: a sub cannot call a sub"},
      {"unknown sub", "@page 0\n@help 1 de\n{call nix}\n@help 1 en\nx", "h.help:3: unknown sub 'nix'"},
      {"end without select", "@page 0\n@help 1 de\n{end}\n@help 1 en\nx", "h.help:3: {end} without a {select}"},
      {"select without end", "@page 0\n@help 1 de\n{select sel}{case 0}a\n@help 1 en\nx", "h.help:3: {select} without {end}"},
      {"unknown variable", "@page 0\n@help 1 de\n{select nosuch}{case 0}a{end}\n@help 1 en\nx", "h.help:3: unknown variable 'nosuch'"},
      {"unknown directive", "@page 0\n@hlep 1 de", "h.help:2: unknown directive '@hlep'"},
      {"help twice", "@page 0\n@help 1 de\na\n@help 1 de\nb\n@help 1 en\nc", "h.help:4: help 1 de already given at line 2"},
      {"no page", "@help 1 de\na", "h.help:1: @page N comes first"},
  };
  for (const Case& c : cases) {
    auto checked = romasm::CheckHelpSource({"h.help", c.source}, test::SmallRamMap());
    EXPECT_TRUE(test::HasError(checked.errors, c.expected)) << c.what << "\n got:\n" << checked.ErrorText();
  }
}

TEST(HelpLanguage, SelectionsNestedTooDeepGiveOneMessage) {
  std::string nested;
  for (int i = 0; i < 20000; ++i) nested += "{select sel}{case 0}\n";
  auto checked = romasm::CheckHelpSource({"h.help", "@page 0\n@help 1 de\n" + nested + "@help 1 en\nx"},
                                         test::SmallRamMap());
  EXPECT_TRUE(test::HasError(checked.errors, "h.help:67: {select} nested deeper than 64"))
      << checked.ErrorText().substr(0, 500);
  EXPECT_EQ(checked.errors.size(), 1u);
}

TEST(HelpLanguage, EachPageFindsItsOwnBankAndTable) {
  std::vector<std::string> pages, helps;
  for (int p : {-1, 2, 3, 4, 23}) {
    const std::string n = std::to_string(p);
    pages.push_back("page " + n + "\nfield qnhw 0 1 width 1 help 1");
    helps.push_back("@page " + n + "\n@help 1 de\nSEITE " + n + "\n@help 1 en\nPAGE " + n);
  }
  auto rom = romasm::BuildRomImages(test::Sources(pages, helps), Language::English, {});
  ASSERT_TRUE(rom.ok()) << rom.ErrorText();
  const std::vector<uint8_t> ram(16384, 0);
  for (int p : {-1, 2, 3, 4, 23}) EXPECT_EQ(test::RunHelpStream(rom.value.romB, p, 1, ram), "PAGE " + std::to_string(p));
  // A declared help number without a text shows an empty text.
  EXPECT_EQ(test::RunHelpStream(rom.value.romB, 4, 0, ram), "");
}

}  // namespace
}  // namespace di1
