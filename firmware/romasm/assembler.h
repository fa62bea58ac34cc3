#pragma once
// di1asm: the firmware assembler as a library.
//
// It turns readable sources into the instrument's two ROM blocks and its RAM
// symbol table:
//   - a RAM map (one label a line with its size) -> RAM addresses from 0xC000,
//   - page sources (one page a file, German and English side by side) -> the
//     page scripts of ROM image A,
//   - help sources (per page and help number, both languages) -> the help
//     text streams of ROM image B.
// The languages are described in docs/firmware.md.
//
// Every function reports problems as "file:line: message" texts in the
// result's `errors`; a result with errors carries no usable value. Nothing
// here throws for bad input, and nothing reads or writes outside its tables.
//
// Byte layouts: the ROM images are laid out as core/device/rom_format.h says
// (banks, page tables, byte codes, limits).
//   Program image: at least 0x50001 bytes; English ROM A at 0x10001, English
//     ROM B at 0x20001, German ROM A at 0x30001, German ROM B at 0x40001, each
//     block stored scrambled (key index 0 at the block's start).
//
// Typical use in a test fixture:
//   romasm::FirmwareSources src;
//   src.ramMap = {"ram.map", "word txtnrw qnhw\n"};
//   src.pages.push_back({"p4.page", "page 4\nat 0 3 \"QNH\" num qnhw \"+####\"\n"});
//   auto rom = romasm::BuildRomImages(src, romasm::Language::English);
//   ASSERT_TRUE(rom.ok()) << rom.ErrorText();
//   auto ram = romasm::ParseRamMap(src.ramMap).value;
//   romasm::InstallFirmware(sim->mem, rom.value, ram);   // ROMs + symbol table

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/device/device_memory.h"
#include "core/device/rom_format.h"

namespace di1::romasm {

enum class Language : uint8_t { German, English };

// "de" / "en"; nullopt for anything else.
std::optional<Language> LanguageFromCode(std::string_view code);

// A source file held in memory. `fileName` is only used in messages.
struct SourceText {
  std::string fileName;
  std::string text;
};

// A value, or the errors that prevented it ("file:line: message").
template <typename T>
struct Assembled {
  T value{};
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
  // All errors, one a line (handy for test failure messages).
  std::string ErrorText() const {
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    return all;
  }
};

// The largest source file read (page, help, shared help, RAM map): every real
// one is a few kilobytes; a larger file is refused before it is read.
constexpr uint64_t kMaxSourceBytes = 1 << 20;

// Reads a whole file; a file that cannot be read is an error that says why
// ("name: cannot read (Permission denied)", "name: not a file", ...).
Assembled<SourceText> ReadSource(const std::string& path);

// ---------------------------------------------------------------- RAM map

enum class RamKind : uint8_t { Word, Byte, Text };

struct RamLabel {
  std::string name;      // lower case, as the firmware names it
  uint16_t address = 0;  // device address, 0xC000..0xFFFF
  uint16_t size = 2;     // bytes: 2 for a word, 1 for a byte, n for text n
  RamKind kind = RamKind::Word;
};

struct RamMap {
  std::vector<RamLabel> labels;  // in source order (ascending addresses)
  // Case-insensitive lookup; nullptr when missing.
  const RamLabel* Find(std::string_view name) const;
};

// Parses a RAM map source: lines "name word", "name byte", "name text N",
// optionally "org 0xC100" to move the next address; '#' starts a comment.
// Addresses are given out in order from 0xC000. Errors: duplicate names
// (case-insensitive), bad names or sizes, a label past 0xFFFF, a word at
// 0xFFFF.
Assembled<RamMap> ParseRamMap(const SourceText& source);

// The symbol file the converter reads (SR_B1.SYM): two header lines, then
// "NAME<TAB>kind<TAB>AAAA" per symbol, names upper case, sorted ascending by
// name in byte order, lines ending in CR LF. Besides the RAM labels it lists
// a few ROM symbols (below 0xC000), which the converter skips.
std::string SymbolFileText(const RamMap& ram);

// Fills the symbol table of `mem` (labels, addresses, labelMaxIndex, reverse
// labels) from the RAM map exactly as the data-file loader would.
void FillSymbolTable(DeviceMemory& mem, const RamMap& ram);

// Checks that FindLabel reaches every label of the map within its probes
// once the table is filled as the loader fills it. Returns one error per
// unreachable label (and one if the map has more labels than the table).
std::vector<std::string> CheckLabelLookup(const RamMap& ram);

// ---------------------------------------------------------- page scripts

// One field declaration as the help texts quote it ({low} / {high}).
struct FieldLimits {
  uint16_t variable = 0;  // device address of the field's variable
  int help = 0;
  int low = 0, high = 0;
};

// What a page declares, for checks across files and for tests.
struct PageFacts {
  int page = 0;
  std::vector<uint8_t> helpNumbers;  // every help number a field declares, sorted, unique
  std::vector<FieldLimits> fields;   // every field declaration, in source order
};

struct AssembledPage {
  PageFacts facts;
  uint16_t address = 0;       // device address the code was placed at
  std::vector<uint8_t> code;  // script bytes (entry at `address`)
};

// Assembles one page source for `language`, placing its code at device
// address `address` (jump and call targets are absolute). Checks the
// language rules and, on the finished byte code, every path's limits (the
// page limits of core/device/rom_format.h), no value shown before it is
// declared, no endless loop.
Assembled<AssembledPage> AssemblePage(const SourceText& source, Language language, const RamMap& ram,
                                      uint16_t address = rom::kBankWindowStart + 64);

// ------------------------------------------------------------- help texts

struct AssembledHelp {
  int page = 0;
  std::vector<uint8_t> helpNumbers;  // help numbers with a text, sorted
};

// What a help source may refer to outside itself: shared help files for
// "@include NAME" (found by file name, without folders) and the fields each
// page declares, for the limit references {low ...} and {high ...}.
struct HelpContext {
  std::vector<SourceText> includes;
  std::map<int, std::vector<FieldLimits>> fields;  // by page number
};

// Checks a help source (both languages) on its own, without placing it.
Assembled<AssembledHelp> CheckHelpSource(const SourceText& source, const RamMap& ram,
                                         const HelpContext& context = {});

// ----------------------------------------------------------- whole images

// ROM image sizes are di1::kRomASize and di1::kRomBSize (device_memory.h).
constexpr int kProgramImageSize = 0x50001;
constexpr int kProgramRomAEnglish = 0x10001;
constexpr int kProgramRomBEnglish = 0x20001;
constexpr int kProgramRomAGerman = 0x30001;
constexpr int kProgramRomBGerman = 0x40001;

struct FirmwareSources {
  SourceText ramMap;
  std::vector<SourceText> pages;         // one page a file, any order
  std::vector<SourceText> helps;         // one page's help texts a file, any order
  std::vector<SourceText> helpIncludes;  // shared help files (*.inc) for @include
};

struct BuildOptions {
  // The finished firmware: every page -1..23 present, and every help number
  // a page declares has a text in both languages. Off for small fixtures:
  // missing pages then show an empty script, missing help an empty text.
  bool complete = false;
};

struct RomImages {
  std::vector<uint8_t> romA;  // kRomASize bytes, plain (not scrambled)
  std::vector<uint8_t> romB;  // kRomBSize bytes, plain
};

struct BuiltFirmware {
  RamMap ram;
  RomImages german;
  RomImages english;
};

// Builds both ROM images of one language from in-memory sources.
Assembled<RomImages> BuildRomImages(const FirmwareSources& sources, Language language,
                                    const BuildOptions& options = {});

// Builds everything: RAM map, both languages, the label-lookup check.
Assembled<BuiltFirmware> BuildFirmware(const FirmwareSources& sources, const BuildOptions& options = {});

// The program image (kProgramImageSize bytes) with the four blocks stored
// scrambled with the project's key; the rest is 0xFF.
std::vector<uint8_t> ProgramImage(const BuiltFirmware& firmware);

// Puts ROM images and the symbol table into `mem` as the loader would.
void InstallFirmware(DeviceMemory& mem, const RomImages& rom, const RamMap& ram);

// ------------------------------------------------------------- listings

// The page script of `page` decoded command by command (one a line, with
// device addresses and variable names), read from a plain ROM image A. It
// follows the control flow from the page-table entry, so shared routines and
// every branch are listed once, in address order.
std::string ListPage(const RomImages& rom, int page, const RamMap& ram);

// The help stream of page `page`, help number `help`, decoded code by code,
// followed by the text it gives with every selector byte 0.
std::string ListHelp(const RomImages& rom, int page, int help, const RamMap& ram);

}  // namespace di1::romasm
