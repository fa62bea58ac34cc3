// Whole images: ROM A and ROM B of a language, both languages with the RAM
// map, the scrambled program image, and installing images into a device
// memory for tests.

#include <algorithm>
#include <map>
#include <set>

#include "core/device/scramble_key.h"
#include "firmware/romasm/assembler.h"
#include "firmware/romasm/help_codegen.h"
#include "firmware/romasm/help_syntax.h"
#include "firmware/romasm/page_syntax.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

// Builds the two ROM images of one language from the page and help sources, then pairs both
// languages into one firmware, scrambles them into a program image, or copies them into a device
// memory. BuildRomImages parses the RAM map and picks one source per page with FindPages.
// BuildRomA then fills ROM A bank by bank and collects each page's help numbers and field limits,
// which the help sources and BuildHelpBank use to fill ROM B. Errors are gathered instead of
// stopping the build. Dedupe drops the repeats that come from parsing the same sources again and
// for both languages.
const char* LanguageName(Language l) { return l == Language::German ? "German" : "English"; }

// Pairs a page number with its source; the pointer borrows from the vector given to FindPages,
// which must outlive the result.
struct PageSource {
  int page;
  const SourceText* source;
};

// The page number each page source declares; errors for doubles.
std::vector<PageSource> FindPages(const std::vector<SourceText>& pages, const RamMap& ram,
                                  std::vector<std::string>& errors) {
  // The map keeps one source per page and yields the pages in ascending order, which is the order
  // their scripts are placed in each bank.
  std::map<int, const SourceText*> byPage;
  for (const SourceText& s : pages) {
    Assembled<PageSyntax> syntax = ParsePage(s, ram);
    // A source that fails to parse is left out, so its page counts as having no source.
    if (!syntax.ok()) {
      errors.insert(errors.end(), syntax.errors.begin(), syntax.errors.end());
      continue;
    }
    // emplace fails for a second source of the same page; the first one in input order is kept and
    // named in the message.
    auto [it, fresh] = byPage.emplace(syntax.value.page, &s);
    if (!fresh)
      errors.push_back(
          ErrorAt(s.fileName, 1,
                  "page " + std::to_string(syntax.value.page) + " is also in " + it->second->fileName));
  }
  std::vector<PageSource> out;
  for (auto [page, src] : byPage) out.push_back({page, src});
  return out;
}

// Assembles every page of one language into its bank of ROM A, writes each bank's page table, and
// reports each page's help numbers and field limits per page.
void BuildRomA(const std::vector<PageSource>& pages, Language lang, const RamMap& ram,
               std::vector<uint8_t>& romA, std::map<int, std::set<int>>& declared,
               std::map<int, std::vector<FieldLimits>>& fields, std::vector<std::string>& errors) {
  // Bytes no page uses stay 0xFF.
  romA.assign(kRomASize, 0xFF);
  for (int bank = 0; bank < rom::kPageBanks; ++bank) {
    const int base = rom::BankBase(bank);
    const int entries = rom::PageTableEntries(bank);
    // An empty script (just the end byte) for pages without a source.
    const uint16_t emptyScript = static_cast<uint16_t>(rom::TableEntryOffset(rom::kBankWindowStart, entries));
    romA[rom::BankOffset(emptyScript, base)] = rom::kEnd;
    // Kept 32-bit so the fit check below cannot wrap around past 0xFFFF.
    uint32_t next = emptyScript + 1;
    std::vector<uint16_t> table(entries, emptyScript);
    for (const PageSource& p : pages) {
      if (rom::PageBank(p.page) != bank) continue;
      // Each page is assembled at the address it will occupy, because its code is linked to
      // absolute addresses.
      Assembled<AssembledPage> page = AssemblePage(*p.source, lang, ram, static_cast<uint16_t>(next));
      // A page that fails keeps the empty script in its table entry, and the bank goes on with the
      // next page.
      if (!page.ok()) {
        errors.insert(errors.end(), page.errors.begin(), page.errors.end());
        continue;
      }
      // On overflow the rest of ROM A is left unbuilt, this bank's table included; the error makes
      // the whole result fail.
      if (next + page.value.code.size() > rom::kBankWindowEnd) {
        errors.push_back(ErrorAt(p.source->fileName, 1,
                                 std::string("the ") + LanguageName(lang) + " page scripts of bank " +
                                     std::to_string(bank) + " do not fit in its 0x5000 bytes"));
        return;
      }
      table[rom::PageTableIndex(p.page)] = static_cast<uint16_t>(next);
      std::copy(page.value.code.begin(), page.value.code.end(), romA.begin() + rom::BankOffset(next, base));
      next += static_cast<uint32_t>(page.value.code.size());
      // Help numbers are merged per page so the help build and the completeness check can ask for
      // their texts.
      declared[p.page].insert(page.value.facts.helpNumbers.begin(), page.value.facts.helpNumbers.end());
      // Field limits go into the help context so help texts can quote them with {low} and {high}.
      fields[p.page] = page.value.facts.fields;
    }
    for (int e = 0; e < entries; ++e) {
      // Entries are stored low byte first: 0x1234 becomes 0x34, 0x12.
      romA[rom::TableEntryOffset(base, e)] = static_cast<uint8_t>(table[e] & 0xFF);
      romA[rom::TableEntryOffset(base, e) + 1] = static_cast<uint8_t>(table[e] >> 8);
    }
  }
}

// Keeps the first copy of each message, in the original order.
void Dedupe(std::vector<std::string>& errors) {
  std::set<std::string> seen;
  std::vector<std::string> unique;
  for (std::string& e : errors)
    if (seen.insert(e).second) unique.push_back(std::move(e));
  errors = std::move(unique);
}

// Every help number needs a text in both languages.
void CheckLanguagePairs(const HelpSyntax& help, std::vector<std::string>& errors) {
  // Keyed by help number, so if one language has several texts for a number, only the last one's
  // line is used in the message.
  std::map<int, int> german, english;  // help number -> line
  for (const HelpText& t : help.texts) (t.language == Language::German ? german : english)[t.help] = t.line;
  for (auto [h, line] : german)
    if (!english.count(h))
      errors.push_back(help.ErrorAt(line, "help " + std::to_string(h) + " has no English text"));
  for (auto [h, line] : english)
    if (!german.count(h))
      errors.push_back(help.ErrorAt(line, "help " + std::to_string(h) + " has no German text"));
}

}  // namespace

// Checks one help source without any page source: it parses the source, checks the language pairs,
// lists the German help numbers in sorted order, and runs a trial build of the bank in each
// language.
Assembled<AssembledHelp> CheckHelpSource(const SourceText& source, const RamMap& ram,
                                         const HelpContext& context) {
  Assembled<AssembledHelp> result;
  Assembled<HelpSyntax> syntax = ParseHelp(source, ram, context);
  result.errors = syntax.errors;
  result.value.page = syntax.value.page;
  CheckLanguagePairs(syntax.value, result.errors);
  for (const HelpText& t : syntax.value.texts)
    if (t.language == Language::German) result.value.helpNumbers.push_back(static_cast<uint8_t>(t.help));
  std::sort(result.value.helpNumbers.begin(), result.value.helpNumbers.end());
  // Build both languages once to find unknown subs and bad selects.
  for (Language lang : {Language::German, Language::English}) {
    HelpPageInput in{syntax.value.page, &syntax.value, source.fileName, {}};
    std::vector<uint8_t> bank;
    // The trial build runs only while there are no errors, so English is skipped once German
    // reports any; the bank bytes are thrown away.
    if (result.ok()) BuildHelpBank(rom::HelpBank(in.page), {in}, lang, bank, result.errors);
  }
  Dedupe(result.errors);
  return result;
}

// Builds ROM A and ROM B of one language; help sources are parsed only after ROM A has filled the
// context with the pages' field limits.
Assembled<RomImages> BuildRomImages(const FirmwareSources& sources, Language language,
                                    const BuildOptions& options) {
  Assembled<RomImages> result;
  Assembled<RamMap> ram = ParseRamMap(sources.ramMap);
  result.errors = ram.errors;
  // Without a RAM map nothing else can be parsed, so only its errors are returned.
  if (!ram.ok()) return result;

  std::vector<PageSource> pages = FindPages(sources.pages, ram.value, result.errors);
  std::map<int, std::set<int>> declared;
  HelpContext context;
  context.includes = sources.helpIncludes;
  BuildRomA(pages, language, ram.value, result.value.romA, declared, context.fields, result.errors);
  // A complete build needs a source for every page in range; otherwise missing pages keep the
  // empty script.
  if (options.complete) {
    std::set<int> present;
    for (const PageSource& p : pages) present.insert(p.page);
    for (int p = rom::kFirstPage; p <= rom::kLastPage; ++p)
      if (!present.count(p)) result.errors.push_back("page " + std::to_string(p) + " has no source");
  }

  // Help sources by page.
  std::vector<Assembled<HelpSyntax>> helps;
  // Maps each page to an index into helps, not a pointer, because helps keeps growing and would
  // move its elements.
  std::map<int, size_t> helpByPage;
  for (const SourceText& s : sources.helps) {
    helps.push_back(ParseHelp(s, ram.value, context));
    const Assembled<HelpSyntax>& h = helps.back();
    result.errors.insert(result.errors.end(), h.errors.begin(), h.errors.end());
    CheckLanguagePairs(h.value, result.errors);
    // A help source with errors claims no page, so a later source for the same page can take it.
    if (!h.ok()) continue;
    auto [it, fresh] = helpByPage.emplace(h.value.page, helps.size() - 1);
    if (!fresh)
      result.errors.push_back(ErrorAt(s.fileName, 1,
                                      "the help of page " + std::to_string(h.value.page) + " is also in " +
                                          sources.helps[it->second].fileName));
  }
  std::vector<HelpPageInput> inputs;
  for (int p = rom::kFirstPage; p <= rom::kLastPage; ++p) {
    HelpPageInput in;
    in.page = p;
    in.declared = declared[p];
    auto h = helpByPage.find(p);
    if (h != helpByPage.end()) {
      in.help = &helps[h->second].value;
      in.fileName = sources.helps[h->second].fileName;
    }
    // In a complete build every help number a page declares needs a text in this build's language.
    if (options.complete) {
      std::set<int> have;
      if (in.help)
        for (const HelpText& t : in.help->texts)
          if (t.language == language) have.insert(t.help);
      for (int d : in.declared)
        if (!have.count(d))
          result.errors.push_back("page " + std::to_string(p) + ": help " + std::to_string(d) + " has no " +
                                  LanguageName(language) + " text" +
                                  (in.help ? " in " + in.fileName : " (no help source for the page)"));
    }
    // A page with neither a help source nor declared numbers is left out of the help build.
    if (in.help || !in.declared.empty()) inputs.push_back(in);
  }
  // A complete build also reports help sources whose page has no page source.
  if (options.complete) {
    for (const auto& [page, index] : helpByPage)
      if (!declared.count(page) ||
          std::none_of(pages.begin(), pages.end(),
                       [page = page](const PageSource& s) { return s.page == page; }))
        result.errors.push_back(sources.helps[index].fileName + ": page " + std::to_string(page) +
                                " has no page source");
  }
  // ROM B starts as all 0xFF; each help bank's bytes are copied to that bank's base.
  result.value.romB.assign(kRomBSize, 0xFF);
  for (int bank = 0; bank < rom::kHelpBanks; ++bank) {
    std::vector<uint8_t> bytes;
    BuildHelpBank(bank, inputs, language, bytes, result.errors);
    std::copy(bytes.begin(), bytes.end(), result.value.romB.begin() + rom::BankBase(bank));
  }
  Dedupe(result.errors);
  return result;
}

// Builds both languages from the same sources and keeps the RAM map in the result; problems found
// by CheckLabelLookup are prefixed with the map's file name.
Assembled<BuiltFirmware> BuildFirmware(const FirmwareSources& sources, const BuildOptions& options) {
  Assembled<BuiltFirmware> result;
  Assembled<RamMap> ram = ParseRamMap(sources.ramMap);
  result.errors = ram.errors;
  if (!ram.ok()) return result;
  result.value.ram = ram.value;
  for (const std::string& e : CheckLabelLookup(ram.value))
    result.errors.push_back(sources.ramMap.fileName + ": " + e);
  Assembled<RomImages> german = BuildRomImages(sources, Language::German, options);
  Assembled<RomImages> english = BuildRomImages(sources, Language::English, options);
  result.errors.insert(result.errors.end(), german.errors.begin(), german.errors.end());
  result.errors.insert(result.errors.end(), english.errors.begin(), english.errors.end());
  result.value.german = std::move(german.value);
  result.value.english = std::move(english.value);
  // Both language builds parse the same sources, so their parse errors arrive twice and are
  // collapsed here.
  Dedupe(result.errors);
  return result;
}

// Places the four ROM images at fixed offsets in one program image; bytes no image covers stay
// 0xFF unscrambled.
std::vector<uint8_t> ProgramImage(const BuiltFirmware& firmware) {
  std::vector<uint8_t> image(kProgramImageSize, 0xFF);
  auto store = [&image](const std::vector<uint8_t>& block, int offset) {
    BlockScrambler scrambler;  // key index 0 at each block's start
    // Bytes that would fall past the program image's end are dropped.
    for (size_t i = 0; i < block.size() && offset + i < image.size(); ++i)
      image[offset + i] = scrambler.Apply(block[i]);
  };
  store(firmware.english.romA, kProgramRomAEnglish);
  store(firmware.english.romB, kProgramRomBEnglish);
  store(firmware.german.romA, kProgramRomAGerman);
  store(firmware.german.romB, kProgramRomBGerman);
  return image;
}

void InstallFirmware(DeviceMemory& mem, const RomImages& rom, const RamMap& ram) {
  // Cleared first so that a shorter image leaves zeros rather than old contents; copies are cut to
  // the memory's size.
  mem.romA.fill(0);
  mem.romB.fill(0);
  std::copy_n(rom.romA.begin(), std::min<size_t>(rom.romA.size(), mem.romA.size()), mem.romA.begin());
  std::copy_n(rom.romB.begin(), std::min<size_t>(rom.romB.size(), mem.romB.size()), mem.romB.begin());
  FillSymbolTable(mem, ram);
}

}  // namespace di1::romasm
