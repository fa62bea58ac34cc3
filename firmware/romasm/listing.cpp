// Decoded listings of page scripts and help streams, for inspection. Both
// follow the control flow from the entry point, so only reachable code is
// listed, each instruction once, in address order.

#include <array>
#include <cstdio>
#include <map>
#include <set>

#include "core/device/rom_reader.h"
#include "core/device/script_command.h"
#include "core/help/help_stream.h"
#include "firmware/romasm/assembler.h"
#include "firmware/romasm/cp1252.h"

namespace di1::romasm {
namespace {

// Decodes a page's script in ROM A, or one help stream in ROM B, back into readable lines.
// ListPage and ListHelp look up the entry address through the bank's tables. Walk then follows
// every address a decoded instruction can lead to, decoding each one with DecodeScript or
// DecodeHelp. DecodeHelp hands control-flow bytes to DecodeScript, so both listings share the
// jump, select and call forms. ListHelp adds a preview made by running the stream against a RAM of
// all zeros. RAM addresses are shown by label where the map has one.
std::string Hex4(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}

// Takes the first label whose range holds the address: a label at 0x0200 of size 4 gives "name+2"
// for 0x0202; an address no label covers is shown in hex.
std::string VariableName(const RamMap& ram, int address) {
  for (const RamLabel& l : ram.labels) {
    if (l.address == address) return l.name;
    if (address > l.address && address < l.address + l.size)
      return l.name + "+" + std::to_string(address - l.address);
  }
  return "0x" + Hex4(address);
}

// A bank of ROM image A or B, read by device address.
struct Bank {
  // Borrowed; a Bank must not outlive the image it reads.
  const std::vector<uint8_t>& image;
  int base;
  // True only when all n bytes from address lie inside the bank window.
  bool Has(int address, int n) const {
    return address >= rom::kBankWindowStart && address + n <= rom::kBankWindowEnd;
  }
  // Byte does no range check of its own.
  int Byte(int address) const { return image[rom::BankOffset(address, base)]; }
  int Word(int address) const { return Byte(address) | (Byte(address + 1) << 8); }
  // The page-script command at `address` (inside the bank); its offsets are
  // from the bank's start.
  rom::ScriptCommand Command(int address) const {
    // The decoder sees the bank from its first byte, so the window start is subtracted from the
    // address.
    return rom::DecodeScriptCommand(image.data() + base, rom::kBankSize, address - rom::kBankWindowStart);
  }
};

// length counts bytes; an empty next means the flow stops there.
struct Decoded {
  std::string text;
  int length = 1;
  std::vector<int> next;  // addresses that may run after it
};

using Decoder = Decoded (*)(const Bank&, int, const RamMap&);

// Reads count little-endian words from at, adds each to the text in hex and to next, so every
// branch is followed.
std::string Targets(const Bank& bank, int at, int count, std::vector<int>& next) {
  std::string s;
  for (int k = 0; k < count; ++k) {
    const int t = bank.Word(at + 2 * k);
    s += " " + Hex4(t);
    next.push_back(t);
  }
  return s;
}

Decoded DecodeScript(const Bank& bank, int a, const RamMap& ram) {
  Decoded d;
  const rom::ScriptCommand c = bank.Command(a);
  // Operand positions of `c` are offsets in the bank; back to addresses.
  auto word = [&](int32_t offset) { return bank.Word(rom::kBankWindowStart + offset); };
  const int b = c.code;
  if (c.kind == rom::CommandKind::Character) {
    std::string chars;
    int n = 0;
    // Consecutive character bytes are merged into one string, which stops at the window's end or
    // the first non-character byte; codes 127 and up print as \x plus two hex digits, so 0xE4
    // gives \xE4.
    for (; bank.Has(a + n, 1) && bank.Command(a + n).kind == rom::CommandKind::Character; ++n) {
      const int ch = bank.Byte(a + n);
      chars += ch < 127 ? std::string(1, static_cast<char>(ch)) : "\\x" + Hex4(ch).substr(2);
    }
    d.length = n;
    d.text = "\"" + chars + "\"";
    d.next.push_back(a + n);
    return d;
  }
  // An incomplete command keeps length 1 and has no successors, so the walk stops there.
  if (!c.complete) {
    d.text = "?? truncated command " + std::to_string(b);
    return d;
  }
  d.length = c.length;
  switch (c.kind) {
    case rom::CommandKind::Jump:
      d.text = "jump " + Hex4(word(c.JumpTargetAt()));
      d.next.push_back(word(c.JumpTargetAt()));
      return d;
    case rom::CommandKind::Select:
    case rom::CommandKind::SelectCall: {
      // A table this large is listed as truncated, with length 1 and nothing following it.
      if (c.count > 256) {
        d.length = 1;
        d.text = "?? truncated command " + std::to_string(b);
        return d;
      }
      std::string ret;
      // A selectcall resumes at its return address after the chosen sub, so that address is
      // followed too.
      if (c.kind == rom::CommandKind::SelectCall) {
        ret = " return " + Hex4(word(c.ReturnAt()));
        d.next.push_back(word(c.ReturnAt()));
      }
      d.text = std::string(b == rom::kSelect ? "select " : "selectcall ") +
               VariableName(ram, word(c.SelectorAt())) + ret + " [" + std::to_string(c.count) + "]" +
               Targets(bank, rom::kBankWindowStart + c.SelectTableAt(), c.count, d.next);
      return d;
    }
    // No successor: the code after it is reached from the call or selectcall that named the return
    // address.
    case rom::CommandKind::Return:
      d.text = "return";
      return d;
    case rom::CommandKind::Call:
      d.text = "call " + Hex4(word(c.CallTargetAt())) + " return " + Hex4(word(c.ReturnAt()));
      d.next = {word(c.CallTargetAt()), word(c.ReturnAt())};
      return d;
    case rom::CommandKind::DeclareValues:
      d.text = "values";
      for (int k = 0; k < c.count; ++k) d.text += " " + VariableName(ram, word(c.ValueAt(k)));
      d.next.push_back(a + d.length);
      return d;
    case rom::CommandKind::DeclareFields:
      d.text = "fields";
      for (int k = 0; k < c.count; ++k) {
        // Attributes are single bytes at bank offsets; the limits are read as signed 16-bit words,
        // so 0xFFFF shows as -1.
        auto attribute = [&](int i) { return std::to_string(bank.image[bank.base + c.AttributeAt(k, i)]); };
        auto s16 = [&](int w) { return std::to_string(static_cast<int16_t>(word(c.FieldWordAt(k, w)))); };
        d.text += " {row " + attribute(0) + " col " + attribute(1) + " width " + attribute(2) + " help " +
                  attribute(3) + " " + VariableName(ram, word(c.FieldWordAt(k, 0))) + " " + s16(1) + ".." +
                  s16(2) + "}";
      }
      d.next.push_back(a + d.length);
      return d;
    case rom::CommandKind::ShowValue: {
      std::string format;
      for (int k = 0; k < c.count; ++k)
        format += static_cast<char>(bank.image[bank.base + c.OperandsAt() + k]);
      d.text = "show \"" + format + "\"";
      d.next.push_back(a + d.length);
      return d;
    }
    case rom::CommandKind::TextSlot:
      d.text = "slot " + std::to_string(c.Slot()) + " width " + std::to_string(c.count);
      d.next.push_back(a + d.length);
      return d;
    case rom::CommandKind::Character:
    case rom::CommandKind::End:
      break;
  }
  // End, and any kind the switch does not return for, is listed as one byte with its code and no
  // successors.
  d.length = 1;
  d.text = "end (" + std::to_string(b) + ")";
  return d;
}

// A help stream is made of text bytes, line breaks and the script's control-flow commands.
Decoded DecodeHelp(const Bank& bank, int a, const RamMap& ram) {
  const int b = bank.Byte(a);
  if (b >= rom::kFirstCharacter || b == rom::kLineBreak) {
    Decoded d;
    std::string raw;
    d.length = 0;
    while (bank.Has(a + d.length, 1) && bank.Byte(a + d.length) >= rom::kFirstCharacter)
      raw += static_cast<char>(bank.Byte(a + d.length++));
    // A line-break byte is not a character byte, so the loop takes nothing and the break is listed
    // on its own.
    if (d.length == 0) {
      d.length = 1;
      d.text = "line break";
    } else {
      // Help text is Windows-1252 and is converted to UTF-8 for the listing.
      d.text = "\"" + Cp1252ToUtf8(raw) + "\"";
    }
    d.next.push_back(a + d.length);
    return d;
  }
  if (rom::IsControlFlow(static_cast<uint8_t>(b))) return DecodeScript(bank, a, ram);
  Decoded d;
  d.text = "end (" + std::to_string(b) + ")";
  return d;
}

// A worklist decodes each reachable address once; the map prints the lines sorted by address, and
// the 20000 cap bounds the listing's size.
std::string Walk(const Bank& bank, int entry, const RamMap& ram, Decoder decode) {
  std::map<int, Decoded> seen;
  std::vector<int> work = {entry};
  while (!work.empty() && seen.size() < 20000) {
    const int a = work.back();
    work.pop_back();
    if (seen.count(a)) continue;
    if (!bank.Has(a, 1)) {
      // An address outside the window gets a marker line and is not followed.
      seen[a] = {"?? address outside the bank", 1, {}};
      continue;
    }
    Decoded d = decode(bank, a, ram);
    for (int n : d.next) work.push_back(n);
    seen[a] = d;
  }
  std::string out;
  for (const auto& [a, d] : seen) out += Hex4(a) + "  " + d.text + "\n";
  return out;
}

// The text a help stream gives with every selector byte 0.
std::string HelpPreview(const Bank& bank, int start) {
  // Static, so the zeroed RAM is not rebuilt on the stack for each call.
  static const std::array<uint8_t, kRamSize> kZeroRam{};
  RomReader reader{bank.image.data(), static_cast<int32_t>(bank.image.size())};
  // The reader works on the whole image, so the device address is turned into an image offset
  // first.
  reader.JumpTo(rom::BankOffset(start, bank.base));
  std::string text;
  FollowHelpStream(
      reader, bank.base, SelectorBytes{kZeroRam.data(), kRamSize}, ReturnPoint{},
      [&text](uint8_t code) { text += static_cast<char>(code); }, [&text] { text += "\n"; });
  return Cp1252ToUtf8(text);
}

}  // namespace

// The page range and the image size are checked before any table is read.
std::string ListPage(const RomImages& rom, int page, const RamMap& ram) {
  if (page < rom::kFirstPage || page > rom::kLastPage || rom.romA.size() < static_cast<size_t>(kRomASize))
    return "no page " + std::to_string(page) + "\n";
  const Bank bank{rom.romA, rom::BankBase(rom::PageBank(page))};
  const int entry = bank.Word(rom::TableEntryOffset(rom::kBankWindowStart, rom::PageTableIndex(page)));
  return "page " + std::to_string(page) + ", bank " + std::to_string(rom::PageBank(page)) + ", table entry " +
         std::to_string(rom::PageTableIndex(page)) + " -> " + Hex4(entry) + "\n" +
         Walk(bank, entry, ram, DecodeScript);
}

// The lookup has two levels: the bank's entry for the page gives the page's help table, and that
// table's entry for help gives the stream's start; each step is checked against the window.
std::string ListHelp(const RomImages& rom, int page, int help, const RamMap& ram) {
  if (page < rom::kFirstPage || page > rom::kLastPage || help < 0 || help > 255 ||
      rom.romB.size() < static_cast<size_t>(kRomBSize))
    return "no help " + std::to_string(page) + " " + std::to_string(help) + "\n";
  const Bank bank{rom.romB, rom::BankBase(rom::HelpBank(page))};
  const int table = bank.Word(rom::TableEntryOffset(rom::kBankWindowStart, rom::HelpTableEntry(page)));
  if (!bank.Has(rom::TableEntryOffset(table, help), 2)) return "help table outside the bank\n";
  const int stream = bank.Word(rom::TableEntryOffset(table, help));
  if (!bank.Has(stream, 1)) return "help stream outside the bank\n";
  return "page " + std::to_string(page) + " help " + std::to_string(help) + ", bank " +
         std::to_string(rom::HelpBank(page)) + ", table " + Hex4(table) + " -> " + Hex4(stream) + "\n" +
         Walk(bank, stream, ram, DecodeHelp) + "--- text with every selector 0:\n" +
         HelpPreview(bank, stream) + "\n";
}

}  // namespace di1::romasm
