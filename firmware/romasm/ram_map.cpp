// The RAM map: label names and sizes -> device addresses, the symbol file
// and the loader's view of the symbol table.

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "core/device/device_memory.h"
#include "core/device/symbol_table.h"
#include "firmware/romasm/assembler.h"
#include "firmware/romasm/source_text.h"

namespace di1::romasm {
namespace {

// ROM symbols the symbol file lists besides the RAM labels. They lie below
// 0xC000, so the converter leaves them out of the second data file.
struct RomSymbol {
  const char* name;
  const char* kind;
  uint16_t address;
};
constexpr RomSymbol kRomSymbols[] = {
    {"coldstart", "rom code", 0x0000},
    {"pagetab", "rom page table", rom::kBankWindowStart},
    {"helptab", "rom help table", rom::kBankWindowStart},
};

// Labels are therefore stored in lower case, which is why Find lower-cases its query.
bool IsLabelName(std::string_view name) {
  if (name.empty() || !std::islower(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
           c == '_';
  });
}

// Splits a name at its last run of digits: "swzlr12w" -> "swzlr", 12, "w".
bool SplitAtLastNumber(const std::string& name, std::string& prefix, long long& number, std::string& suffix) {
  // With no digit in the name it returns false; prefix and suffix are set even when the digits
  // fail to parse.
  size_t end = name.find_last_of("0123456789");
  if (end == std::string::npos) return false;
  size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  prefix = name.substr(0, start);
  suffix = name.substr(end + 1);
  return ParseInteger(name.substr(start, end - start + 1), number);
}

// "lcd1..lcd14" -> lcd1, lcd2, ..., lcd14; "form99aw..form99cw" -> the
// letters a to c. A plain name stands for itself.
bool ExpandName(const std::string& word, std::vector<std::string>& names, std::string& problem) {
  size_t dots = word.find("..");
  if (dots == std::string::npos) {
    names.push_back(word);
    return true;
  }
  const std::string first = word.substr(0, dots), last = word.substr(dots + 2);
  std::string p1, s1, p2, s2;
  long long n1 = 0, n2 = 0;
  // Numeric range: for "lcd1..lcd14" both sides split into "lcd" with suffix "", giving 14 names.
  // At most 1000 names are allowed, and a reversed range fails here.
  if (SplitAtLastNumber(first, p1, n1, s1) && SplitAtLastNumber(last, p2, n2, s2) && p1 == p2 && s1 == s2 &&
      n1 <= n2 && n2 - n1 < 1000) {
    for (long long n = n1; n <= n2; ++n) names.push_back(p1 + std::to_string(n) + s1);
    return true;
  }
  // Letter range: in "form99aw..form99cw" the numeric split leaves suffixes "aw" and "cw", which
  // differ, so control falls through. The sides differ only at index 6, giving form99aw, form99bw
  // and form99cw.
  if (first.size() == last.size()) {
    size_t differ = 0, at = 0;
    for (size_t i = 0; i < first.size(); ++i)
      if (first[i] != last[i]) ++differ, at = i;
    if (differ == 1 && std::islower(static_cast<unsigned char>(first[at])) &&
        std::islower(static_cast<unsigned char>(last[at])) && first[at] < last[at]) {
      for (char c = first[at]; c <= last[at]; ++c) {
        std::string n = first;
        n[at] = c;
        names.push_back(n);
      }
      return true;
    }
  }
  problem = "cannot expand the range '" + word + "' (use e.g. lcd1..lcd14 or form99aw..form99cw)";
  return false;
}

// "?" is returned only for a value outside the three enum cases.
const char* KindText(RamKind kind) {
  switch (kind) {
    case RamKind::Word:
      return "word";
    case RamKind::Byte:
      return "byte";
    case RamKind::Text:
      return "text";
  }
  return "?";
}

}  // namespace

// Linear search; the query is lower-cased because every stored label is lower case.
const RamLabel* RamMap::Find(std::string_view name) const {
  const std::string lower = ToLower(name);
  for (const RamLabel& l : labels)
    if (l.name == lower) return &l;
  return nullptr;
}

// Hands out addresses in source order, starting at kRamBase, and each label takes its size in
// bytes; next only moves forward.
Assembled<RamMap> ParseRamMap(const SourceText& source) {
  Assembled<RamMap> result;
  std::map<std::string, int> seen;  // name -> line
  long long next = kRamBase;
  const std::vector<std::string> lines = SplitLines(source.text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int lineNo = static_cast<int>(i) + 1;
    auto error = [&](const std::string& m) { result.errors.push_back(ErrorAt(source.fileName, lineNo, m)); };
    std::string line = lines[i];
    // '#' starts a comment.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = SplitWords(line);
    if (words.empty()) continue;
    const std::string& what = words[0];
    if (what == "org") {
      long long a = 0;
      // An org may skip ahead and leave a gap but may not go back, so labels never overlap.
      if (words.size() != 2 || !ParseInteger(words[1], a) || a < kRamBase || a > 0xFFFF)
        error("org needs one address in 0xC000..0xFFFF");
      else if (a < next)
        error("org goes back to an address already given out");
      else
        next = a;
      continue;
    }
    RamKind kind;
    long long size = 0;
    size_t firstName = 1;
    if (what == "word") {
      kind = RamKind::Word, size = 2;
    } else if (what == "byte") {
      kind = RamKind::Byte, size = 1;
    } else if (what == "text") {
      kind = RamKind::Text;
      if (words.size() < 2 || !ParseInteger(words[1], size) || size < 1 || size > 1024) {
        error("text needs a size of 1..1024 bytes: text N name...");
        continue;
      }
      firstName = 2;
    } else {
      error("unknown line '" + what + "': expected word, byte, text N or org");
      continue;
    }
    // The error is reported; with no names the loop below does nothing.
    if (words.size() <= firstName) error(what + " names no label");
    // Each name gets its own block, including each name from a range. After "org 0xC010", "text 4
    // buf1..buf2" puts buf1 at 0xC010 and buf2 at 0xC014, and leaves next at 0xC018.
    for (size_t w = firstName; w < words.size(); ++w) {
      std::vector<std::string> names;
      std::string problem;
      if (!ExpandName(words[w], names, problem)) {
        error(problem);
        continue;
      }
      for (const std::string& name : names) {
        // A rejected name takes no address, so the labels after it are not shifted.
        if (!IsLabelName(name)) {
          error("bad label name '" + name + "': lower-case letters, digits and _, starting with a letter");
          continue;
        }
        if (auto it = seen.find(name); it != seen.end()) {
          error("label '" + name + "' already given at line " + std::to_string(it->second));
          continue;
        }
        bool rom = false;
        for (const RomSymbol& r : kRomSymbols) rom = rom || name == r.name;
        if (rom) {
          error("'" + name + "' is the name of a ROM symbol");
          continue;
        }
        // The label's last byte must be at most 0xFFFF: a word at next 0xFFFF would need 0x10000
        // and is rejected, while a later byte label can still fit.
        if (next + size - 1 > 0xFFFF) {
          error("label '" + name + "' does not fit below 0x10000");
          continue;
        }
        seen[name] = lineNo;
        result.value.labels.push_back({name, static_cast<uint16_t>(next), static_cast<uint16_t>(size), kind});
        next += size;
      }
    }
  }
  // The empty-map error is added only when nothing else was reported.
  if (result.value.labels.empty() && result.errors.empty())
    result.errors.push_back(ErrorAt(source.fileName, 1, "the RAM map names no label"));
  if (static_cast<int>(result.value.labels.size()) > kMaxLabels)
    result.errors.push_back(ErrorAt(source.fileName, 1, "more labels than the symbol table holds"));
  return result;
}

// Lists the RAM labels and the ROM symbols in upper case, sorted by name, one tab-separated line
// each ending in CRLF. A text label's kind carries its size, as in "text 16".
std::string SymbolFileText(const RamMap& ram) {
  struct Line {
    std::string name, kind;
    uint16_t address;
  };
  std::vector<Line> lines;
  for (const RamLabel& l : ram.labels) {
    std::string kind = KindText(l.kind);
    if (l.kind == RamKind::Text) kind += " " + std::to_string(l.size);
    lines.push_back({ToUpper(l.name), kind, l.address});
  }
  for (const RomSymbol& r : kRomSymbols) lines.push_back({ToUpper(r.name), r.kind, r.address});
  std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.name < b.name; });

  std::string text = "DI1 demonstration firmware, symbols\r\nNAME\tKIND\tADDRESS\r\n";
  static const char kHex[] = "0123456789ABCDEF";
  for (const Line& l : lines) {
    // Four hex digits from the four nibbles, high first: 0xC01A gives "C01A".
    std::string hex = {kHex[l.address >> 12], kHex[(l.address >> 8) & 15], kHex[(l.address >> 4) & 15],
                       kHex[l.address & 15]};
    text += l.name + "\t" + l.kind + "\t" + hex + "\r\n";
  }
  return text;
}

// Only RAM labels go in, each sorted by its upper-case name with its offset from kRamBase rather
// than its device address.
void FillSymbolTable(DeviceMemory& mem, const RamMap& ram) {
  std::vector<const RamLabel*> sorted;
  for (const RamLabel& l : ram.labels) sorted.push_back(&l);
  std::sort(sorted.begin(), sorted.end(),
            [](const RamLabel* a, const RamLabel* b) { return ToUpper(a->name) < ToUpper(b->name); });
  std::vector<SymbolEntry> entries;
  for (const RamLabel* l : sorted) entries.push_back({ToUpper(l->name), l->address - kRamBase});
  InstallSymbolTable(mem, entries);
}

// Installs the table in a fresh DeviceMemory and looks up each label by its lower-case name with
// FindLabel. Every label the lookup misses, or finds at an offset other than its own, is reported.
std::vector<std::string> CheckLabelLookup(const RamMap& ram) {
  std::vector<std::string> errors;
  if (static_cast<int>(ram.labels.size()) > kMaxLabels)
    errors.push_back("the RAM map has more labels than the symbol table's " + std::to_string(kMaxLabels));
  auto mem = std::make_unique<DeviceMemory>();
  FillSymbolTable(*mem, ram);
  Host host;
  std::string message;
  // The handler only records the text; the failure itself arrives as the FatalError caught below.
  host.fatal = [&message](const std::string& text) { message = text; };
  for (const RamLabel& l : ram.labels) {
    try {
      const int32_t index = FindLabel(*mem, host, l.name);
      if (index != l.address - kRamBase)
        errors.push_back("label '" + l.name + "' looked up at a wrong address");
    } catch (const FatalError&) {
      // Newlines are flattened so each error stays on one line.
      std::replace(message.begin(), message.end(), '\n', ' ');
      errors.push_back("label '" + l.name + "' is not found by the label lookup (" + message + ")");
    }
  }
  return errors;
}

}  // namespace di1::romasm
