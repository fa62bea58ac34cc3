/*
 * Tests the help-text language by building help sources into ROM B and playing back the stream for
 * one page and help number against a RAM image, then comparing the resulting text. The helpers
 * build on one another: Both gives one body as the German and English text of help 1 on page 0,
 * and HelpText builds it beside a page whose qnhw field declares help 1, then runs it. BuildWith
 * adds shared include files and returns either the build errors or the text. Error tests call
 * CheckHelpSource directly with the small RAM map, while limit and include tests go through the
 * full build so the page's field declarations are visible.
 */
#include <gtest/gtest.h>

#include "tests/firmware/firmware_fixture.h"
#include "tests/firmware/rom_runner.h"

namespace di1 {
namespace {

using romasm::Language;

// Builds ROM B for `lang` from a page 0 with one field (help 1) and `help`.
romasm::Assembled<romasm::RomImages> BuildHelp(const std::string& help, Language lang = Language::German) {
  // The page's one field on qnhw declares help 1, so help 1 of page 0 is a number the page
  // declares; the fixture names the help source h0.help.
  return romasm::BuildRomImages(test::Sources({"page 0\nfield qnhw 0 1 width 1 help 1"}, {help}), lang);
}

std::string HelpText(const std::string& help, const std::vector<std::pair<std::string, int>>& ram = {},
                     Language lang = Language::German) {
  auto rom = BuildHelp(help, lang);
  // A failed build is only reported here, and the stream is still run, so the caller's comparison
  // fails as well.
  EXPECT_TRUE(rom.ok()) << rom.ErrorText();
  // Runs page 0, help 1; variables not named in ram stay zero because Ram starts from a zeroed
  // 16384-byte image.
  return test::RunHelpStream(rom.value.romB, 0, 1, test::Ram(test::SmallRamMap(), ram));
}

// Both languages get the same body, which satisfies the rule that every help has an English text
// while the German one is what HelpText shows by default.
std::string Both(const std::string& body) {
  return "@page 0\n@help 1 de\n" + body + "\n@help 1 en\n" + body + "\n";
}

// Source text is UTF-8 and each case expects the Windows-1252 byte for each character, while plain
// ASCII such as a key mark is stored unchanged.
TEST(HelpLanguage, TextsAreStoredInWindows1252) {
  struct Case {
    const char* utf8;
    std::string stored;
  } cases[] = {
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "\xE4\xF6\xFC\xDF"},  // ä ö ü ß
      {"\xC3\x84\xC3\x96\xC3\x9C", "\xC4\xD6\xDC"},              // Ä Ö Ü
      {"5\xC2\xB0 \xE2\x82\xAC\xE2\x80\xA6", "5\xB0 \x80\x85"},  // ° € …
      {"<E> QNH", "<E> QNH"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpText(Both(c.utf8)), c.stored) << c.utf8;
}

// The screen is 20 columns wide: in the MacCready case "Der Knopf stellt den" is exactly 20
// columns, so the break falls after it; in the umlaut case seven ä, a blank and seven ö make 15
// columns and another blank plus seven ü would make 23; in the mark case "ab Einzelschrittver-" is
// 2 + 1 + 16 letters + the hyphen = 20.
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
      {"umlauts count as one column",
       "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 "
       "\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6\xC3\xB6 "
       "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC",
       "\xE4\xE4\xE4\xE4\xE4\xE4\xE4 \xF6\xF6\xF6\xF6\xF6\xF6\xF6\n\xFC\xFC\xFC\xFC\xFC\xFC\xFC"},
      {"a word wider than the screen breaks at its mark, with a hyphen",
       "Geschwindigkeits{-}polare des Flugzeugs", "Geschwindigkeits-\npolare des Flugzeugs"},
      {"the break fills the current row", "Die Totalenergie-Kompensation", "Die Totalenergie-\nKompensation"},
      {"the last mark that fits wins", "ab Ein{-}zel{-}schritt{-}ver{-}stel{-}lung",
       "ab Einzelschrittver-\nstellung"},
      {"a marked word that fits stays whole", "Der Flug{-}zeug{-}typ", "Der Flugzeugtyp"},
      {"marks in a line with commands are dropped", "{#}Flug{-}zeug {select sel}{case 0}a{end}",
       "#Flugzeug a"},
      {"escapes are text and wrap as one column each",
       "Hinter dem Namen: {#} vor ELEV, {lbrace}x{rbrace} sonst", "Hinter dem Namen: #\nvor ELEV, {x} sonst"},
      {"a wide line broken mid-sentence goes on in the next",
       "H\nDer Knopf stellt das QNH des Tages ein; beide\nHoehenmesser folgen.\nDann",
       "H\nDer Knopf stellt das\nQNH des Tages ein;\nbeide Hoehenmesser\nfolgen.\nDann"},
      {"the heading keeps its line", "SEITE 4: QNH/ELEVATION\nLuftdruck",
       "SEITE 4:\nQNH/ELEVATION\nLuftdruck"},
      {"a key starts a new line", "H\nDer Knopf stellt den Wert ein und dann\n<E> geht weiter.",
       "H\nDer Knopf stellt den\nWert ein und dann\n<E> geht weiter."},
      {"short lines keep their breaks", "H\n0 AUS\n1 EIN", "H\n0 AUS\n1 EIN"},
      {"lines with commands stay as written", "{select sel}{case 0}123456789 123456789 123{end}",
       "123456789 123456789 123"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpText(Both(c.body)), c.text) << c.what;
}

// A select chooses its case by the RAM byte and else takes every unlisted value, 255 included;
// selectcall picks its sub from sel2 by position, so 0 gives zero, 1 gives one, and 9, past the
// list, also gives one.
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
      {0, 0, "WIND AUS!\nENDE\nnull"},
      {2, 1, "WIND AN!\nENDE\neins"},
      {3, 9, "WIND AUTO!\nENDE\neins"},
      {255, 0, "WIND AUTO!\nENDE\nnull"},
  };
  // Each case sets both selector bytes; the message prints sel so a failing row can be found.
  for (const Case& c : cases) EXPECT_EQ(HelpText(help, {{"sel", c.sel}, {"sel2", c.sel2}}), c.text) << c.sel;
  // The English text has neither the call nor the selectcall line, so only its first line is
  // shown, with sel 1 taking the case 1 2 branch.
  EXPECT_EQ(HelpText(help, {{"sel", 1}}, Language::English), "WIND ON!");
}

// HasError matches a substring, so several expected messages are only the start of the full text;
// the source is named h.help, and each number after the colon is the source line of the fault.
TEST(HelpLanguage, ErrorsNameFileAndLine) {
  struct Case {
    const char* what;
    std::string source, expected;
  } cases[] = {
      {"not in Windows-1252", "@page 0\n@help 1 de\nOK \xE2\x9C\x93\n@help 1 en\nx",
       "h.help:3: '\xE2\x9C\x93' (U+2713) is not in Windows-1252"},
      {"underscore", "@page 0\n@help 1 de\na_b\n@help 1 en\nx", "h.help:3: '_' is dropped"},
      {"tab", "@page 0\n@help 1 de\na\tb\n@help 1 en\nx", "h.help:3: tab in a help text"},
      {"missing English", "@page 0\n@help 1 de\nx", "h.help:2: help 1 has no English text"},
      {"call in a sub",
       "@page 0\n@help 1 de\n{call a}\n@help 1 en\n{call a}\n@sub a de\n{call a}\n@sub a en\nx",
       "h.help:7: a sub cannot call a sub"},
      {"unknown sub", "@page 0\n@help 1 de\n{call nix}\n@help 1 en\nx", "h.help:3: unknown sub 'nix'"},
      {"end without select", "@page 0\n@help 1 de\n{end}\n@help 1 en\nx",
       "h.help:3: {end} without a {select}"},
      {"select without end", "@page 0\n@help 1 de\n{select sel}{case 0}a\n@help 1 en\nx",
       "h.help:3: {select} without {end}"},
      {"unknown variable", "@page 0\n@help 1 de\n{select nosuch}{case 0}a{end}\n@help 1 en\nx",
       "h.help:3: unknown variable 'nosuch'"},
      {"unknown directive", "@page 0\n@hlep 1 de", "h.help:2: unknown directive '@hlep'"},
      {"help twice", "@page 0\n@help 1 de\na\n@help 1 de\nb\n@help 1 en\nc",
       "h.help:4: help 1 de already given at line 2"},
      {"no page", "@help 1 de\na", "h.help:1: @page N comes first"},
      {"a word no break fits", "@page 0\n@help 1 de\nein ABCDEFGHIJKLMNOPQRSTUVWXY\n@help 1 en\nx",
       "h.help:3: the word 'ABCDEFGHIJKLMNOPQRSTUVWXY' is wider than the 20-column screen"},
      {"a mark too late to fit", "@page 0\n@help 1 de\nx\n@help 1 en\nABCDEFGHIJKLMNOPQRSTU{-}VW",
       "h.help:5: the word 'ABCDEFGHIJKLMNOPQRSTUVW' is wider"},
  };
  for (const Case& c : cases) {
    // CheckHelpSource checks one help file alone against the RAM map, without building any page.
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
  // Exactly one error is expected, so neither the deeper lines nor the 20000 selects left without
  // an end add messages.
  EXPECT_EQ(checked.errors.size(), 1u);
}

// Builds page 0 of `page` with its help `help` and the shared files
// `includes` ({name, text}); the errors, or the text of help 1.
struct Built {
  std::string text;
  std::vector<std::string> errors;
};

Built BuildWith(const std::string& page, const std::string& help,
                const std::vector<romasm::SourceText>& includes = {}, Language lang = Language::German) {
  romasm::FirmwareSources src = test::Sources({page}, {help});
  src.helpIncludes = includes;
  auto rom = romasm::BuildRomImages(src, lang);
  // On errors the help stream is not run at all.
  if (!rom.ok()) return {"", rom.errors};
  // The RAM is all zeros, so any select in these texts takes its value-0 case.
  return {test::RunHelpStream(rom.value.romB, 0, 1, test::Ram(test::SmallRamMap(), {})), {}};
}

TEST(HelpLanguage, LimitReferencesQuoteTheFieldDeclarations) {
  const std::string page =
      "page 0\n"
      "field qnhw -53 47 width 1 help 1\n"
      "field mcw 5 50 width 1 help 2\n"
      "field lcd1 0 250 width 1 help 3\n";
  struct Case {
    const char* what;
    std::string body;
    Language lang;
    std::string text;
  } cases[] = {
      {"the text's own field", "{low} .. {high}", Language::German, "-53 .. 47"},
      {"an offset", "{low +1013} bis {high +1013} hPa", Language::German, "960 bis 1060 hPa"},
      {"another field by its variable, in tenths", "{low mcw /10} bis {high mcw /10}", Language::German,
       "0,5 bis 5,0"},
      {"tenths in English", "{low mcw /10} to {high mcw /10}", Language::English, "0.5 to 5.0"},
      {"a scale", "{high lcd1 *100} ft", Language::English, "25000 ft"},
      {"negative tenths", "{low /10}", Language::English, "-5.3"},
      {"a quoted limit takes part in the wrap", "Der Knopf stellt es von {low +1013} bis {high +1013} ein.",
       Language::German, "Der Knopf stellt es\nvon 960 bis 1060\nein."},
  };
  for (const Case& c : cases) {
    Built b = BuildWith(page, Both(c.body), {}, c.lang);
    EXPECT_TRUE(b.errors.empty()) << c.what << ": " << (b.errors.empty() ? "" : b.errors[0]);
    EXPECT_EQ(b.text, c.text) << c.what;
  }
}

// mcw is declared in both branches of a select with highs 50 and 40, so {high mcw} has no single
// value to quote, while lcd2 is in the RAM map but has no field on this page.
TEST(HelpLanguage, LimitReferenceErrorsNameFileAndLine) {
  const std::string page =
      "page 0\n"
      "field qnhw -53 47 width 1 help 1\n"
      "select sel\ncase 0 field mcw 0 50 width 1 help 2\nelse field mcw 0 40 width 1 help 2\nend\n";
  struct Case {
    const char* what;
    std::string line, expected;
  } cases[] = {
      {"unknown variable", "{low nosuch}", "h0.help:3: unknown variable 'nosuch'"},
      {"variable without a field", "{low lcd2}", "h0.help:3: {low ...}: page 0 declares no field on lcd2"},
      {"bad modifier", "{high qnhw x2}", "h0.help:3: {high ...}: after the variable come"},
      {"odd divisor", "{high /7}", "h0.help:3: {high ...}: after the variable come"},
      {"limits that differ by path", "{high mcw}",
       "h0.help:3: {high ...}: the page declares fields on mcw with different limits"},
  };
  for (const Case& c : cases) {
    Built b = BuildWith(page, "@page 0\n@help 1 de\n" + c.line + "\n@help 1 en\nx\n");
    EXPECT_TRUE(test::HasError(b.errors, c.expected))
        << c.what << "\n got: " << (b.errors.empty() ? "" : b.errors[0]);
  }
  // A help number no field declares, and a sub, need a variable.
  Built b = BuildWith("page 0\nfield qnhw 0 1 width 1 help 1",
                      "@page 0\n@help 1 de\nx\n@help 1 en\nx\n@help 5 de\n{low}\n@help 5 en\nx");
  EXPECT_TRUE(test::HasError(b.errors, "h0.help:7: {low}: page 0 declares no field with help 5"))
      << b.errors.size();
  b = BuildWith("page 0\nfield qnhw 0 1 width 1 help 1",
                "@page 0\n@help 1 de\n{call s}\n@help 1 en\nx\n@sub s de\n{high}\n@sub s en\nx");
  EXPECT_TRUE(test::HasError(b.errors, "h0.help:7: {high} in a sub names its variable")) << b.errors.size();
}

// The include names only page_number.inc and is expected to match the shared file stored as
// help/page_number.inc; the pagenumber sub quotes the txtnrw field's limits 1 and 23.
TEST(HelpLanguage, IncludesBringSharedTextsOnce) {
  const std::string page = "page 0\nfield txtnrw 1 23 width 1 help 1\n";
  const romasm::SourceText shared{"help/page_number.inc",
                                  "# shared\n@sub pagenumber de\nSEITE {low txtnrw} BIS {high txtnrw}\n"
                                  "@sub pagenumber en\nPAGE {low txtnrw} TO {high txtnrw}\n"};
  const std::string help =
      "@page 0\n@include page_number.inc\n@help 1 de\nKOPF\n{call pagenumber}\n@help 1 en\nHEAD\n{call "
      "pagenumber}\n";
  // German and English each take their own language's sub from the shared file.
  EXPECT_EQ(BuildWith(page, help, {shared}).text, "KOPF\nSEITE 1 BIS 23");
  EXPECT_EQ(BuildWith(page, help, {shared}, Language::English).text, "HEAD\nPAGE 1 TO 23");
  // Inside a text an include brings its lines in place.
  const romasm::SourceText lines{"x.inc", "ZEILE A\nZEILE B\n"};
  // Outside a text, an include brings subs; inside a text, its lines become lines of that text.
  EXPECT_EQ(BuildWith(page, "@page 0\n@help 1 de\nKOPF\n@include x.inc\nENDE\n@help 1 en\nx\n", {lines}).text,
            "KOPF\nZEILE A\nZEILE B\nENDE");

  struct Case {
    const char* what;
    std::vector<romasm::SourceText> includes;
    std::string help, expected;
  } cases[] = {
      {"missing file",
       {},
       "@page 0\n@include nix.inc\n@help 1 de\nx\n@help 1 en\nx",
       "h0.help:2: cannot include 'nix.inc': there is no shared help file of that name"},
      {"a loop",
       {{"a.inc", "@include b.inc\n"}, {"b.inc", "x\n@include a.inc\n"}},
       "@page 0\n@include a.inc\n@help 1 de\nx\n@help 1 en\nx",
       "b.inc:2: include loop: a.inc -> b.inc -> a.inc"},
      {"an error in a shared file names that file",
       {{"s.inc", "@sub s de\n{end}\n@sub s en\nx\n"}},
       "@page 0\n@include s.inc\n@help 1 de\nx\n@help 1 en\nx",
       "s.inc:2: {end} without a {select}"},
      {"no name",
       {},
       "@page 0\n@include\n@help 1 de\nx\n@help 1 en\nx",
       "h0.help:2: @include names one shared help file"},
  };
  // Errors in included files name the included file and its own line, as in the loop case reported
  // at b.inc:2 with the full chain.
  for (const Case& c : cases) {
    Built b = BuildWith(page, c.help, c.includes);
    EXPECT_TRUE(test::HasError(b.errors, c.expected))
        << c.what << "\n got: " << (b.errors.empty() ? "" : b.errors[0]);
  }
}

// Shared files that each include the next twice double the text at every
// step: 36 of them would expand to terabytes. The expansion stops at its
// limit with a message where it stopped, in a moment.
TEST(HelpLanguage, IncludesThatMultiplyAreStoppedAtTheLimit) {
  std::vector<romasm::SourceText> includes;
  // Each file holds one 1200-byte comment line, so about 874 copies of it pass the 1048576-byte
  // limit, which is reached after about ten levels of doubling, long before f35.
  const std::string filler(1200, 'x');
  for (int i = 0; i < 36; ++i) {
    const std::string next = "f" + std::to_string(i + 1) + ".inc";
    includes.push_back({"f" + std::to_string(i) + ".inc",
                        i == 35 ? "# " + filler + "\n"
                                : "# " + filler + "\n@include " + next + "\n@include " + next + "\n"});
  }
  const Built b = BuildWith("page 0\nfield qnhw 0 1 width 1 help 1",
                            "@page 0\n@include f0.inc\n@help 1 de\nx\n@help 1 en\nx", includes);
  // ASSERT stops the test here, so errors[0] is never read from an empty vector.
  ASSERT_EQ(b.errors.size(), 1u);
  EXPECT_NE(b.errors[0].find(".inc:1: the source with its includes grows past 1048576 bytes"),
            std::string::npos)
      << b.errors[0];
}

// Pages -1 and 23 are the ends of the allowed page range, and each page's help carries its own
// number, so a lookup that lands on the wrong page or bank shows a different text.
TEST(HelpLanguage, EachPageFindsItsOwnBankAndTable) {
  std::vector<std::string> pages, helps;
  for (int p : {-1, 2, 3, 4, 23}) {
    const std::string n = std::to_string(p);
    pages.push_back("page " + n + "\nfield qnhw 0 1 width 1 help 1");
    helps.push_back("@page " + n + "\n@help 1 de\nSEITE " + n + "\n@help 1 en\nPAGE " + n);
  }
  // Built once for English: every page's help 1 is then read from the same ROM B.
  auto rom = romasm::BuildRomImages(test::Sources(pages, helps), Language::English, {});
  ASSERT_TRUE(rom.ok()) << rom.ErrorText();
  const std::vector<uint8_t> ram(16384, 0);
  for (int p : {-1, 2, 3, 4, 23})
    EXPECT_EQ(test::RunHelpStream(rom.value.romB, p, 1, ram), "PAGE " + std::to_string(p));
  // A declared help number without a text shows an empty text.
  EXPECT_EQ(test::RunHelpStream(rom.value.romB, 4, 0, ram), "");
}

}  // namespace
}  // namespace di1
