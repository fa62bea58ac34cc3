// Decoded listings of page scripts and help streams, for inspection. Both
// follow the control flow from the entry point, so only reachable code is
// listed, each instruction once, in address order.

#include <cstdio>
#include <map>
#include <set>

#include "firmware/romasm/assembler.h"
#include "firmware/romasm/cp1252.h"

namespace di1::romasm {
namespace {

std::string Hex4(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}

std::string VariableName(const RamMap& ram, int address) {
  for (const RamLabel& l : ram.labels) {
    if (l.address == address) return l.name;
    if (address > l.address && address < l.address + l.size) return l.name + "+" + std::to_string(address - l.address);
  }
  return "0x" + Hex4(address);
}

// A bank of 0x5000 bytes seen at 0x6000.
struct Bank {
  const std::vector<uint8_t>& image;
  int base;
  bool Has(int address, int n) const { return address >= kBankStart && address + n <= kBankEnd; }
  int Byte(int address) const { return image[base + address - kBankStart]; }
  int Word(int address) const { return Byte(address) | (Byte(address + 1) << 8); }
};

struct Decoded {
  std::string text;
  int length = 1;
  std::vector<int> next;  // addresses that may run after it
};

using Decoder = Decoded (*)(const Bank&, int, const RamMap&);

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
  const int b = bank.Byte(a);
  auto need = [&](int n) { return bank.Has(a, n); };
  if (b >= 32) {
    std::string chars;
    int n = 0;
    for (; bank.Has(a + n, 1) && bank.Byte(a + n) >= 32; ++n) {
      const int c = bank.Byte(a + n);
      chars += c < 127 ? std::string(1, static_cast<char>(c)) : "\\x" + Hex4(c).substr(2);
    }
    d.length = n;
    d.text = "\"" + chars + "\"";
    d.next.push_back(a + n);
    return d;
  }
  switch (b) {
    case 1:
      if (!need(3)) break;
      d.length = 3;
      d.text = "jump " + Hex4(bank.Word(a + 1));
      d.next.push_back(bank.Word(a + 1));
      return d;
    case 2:
    case 3: {
      int at = a + 1;
      std::string ret;
      if (b == 3) {
        if (!need(3)) break;
        ret = " return " + Hex4(bank.Word(at));
        d.next.push_back(bank.Word(at));
        at += 2;
      }
      if (!bank.Has(at, 4)) break;
      const int count = bank.Word(at + 2);
      if (count > 256 || !bank.Has(at + 4, 2 * count)) break;
      d.text = std::string(b == 2 ? "select " : "selectcall ") + VariableName(ram, bank.Word(at)) + ret + " [" +
               std::to_string(count) + "]" + Targets(bank, at + 4, count, d.next);
      d.length = at + 4 + 2 * count - a;
      return d;
    }
    case 4:
      d.text = "return";
      return d;
    case 5:
      if (!need(5)) break;
      d.length = 5;
      d.text = "call " + Hex4(bank.Word(a + 3)) + " return " + Hex4(bank.Word(a + 1));
      d.next = {bank.Word(a + 3), bank.Word(a + 1)};
      return d;
    case 6: {
      if (!need(2)) break;
      const int n = bank.Byte(a + 1);
      if (!need(2 + 2 * n)) break;
      d.text = "values";
      for (int k = 0; k < n; ++k) d.text += " " + VariableName(ram, bank.Word(a + 2 + 2 * k));
      d.length = 2 + 2 * n;
      d.next.push_back(a + d.length);
      return d;
    }
    case 7: {
      if (!need(2)) break;
      const int n = bank.Byte(a + 1);
      if (!need(2 + 10 * n)) break;
      d.text = "fields";
      for (int k = 0; k < n; ++k) {
        const int at = a + 2 + 4 * k, w = a + 2 + 4 * n + 6 * k;
        auto s16 = [&](int x) { return std::to_string(static_cast<int16_t>(bank.Word(x))); };
        d.text += " {row " + std::to_string(bank.Byte(at)) + " col " + std::to_string(bank.Byte(at + 1)) + " width " +
                  std::to_string(bank.Byte(at + 2)) + " help " + std::to_string(bank.Byte(at + 3)) + " " +
                  VariableName(ram, bank.Word(w)) + " " + s16(w + 2) + ".." + s16(w + 4) + "}";
      }
      d.length = 2 + 10 * n;
      d.next.push_back(a + d.length);
      return d;
    }
    case 8: {
      int at = a + 1;
      std::string format;
      while (bank.Has(at, 1) && bank.Byte(at) != 9) format += static_cast<char>(bank.Byte(at++));
      if (!bank.Has(at, 1)) break;
      d.text = "show \"" + format + "\"";
      d.length = at + 1 - a;
      d.next.push_back(a + d.length);
      return d;
    }
    default:
      if (b >= 10 && b <= 19) {
        int at = a + 1;
        while (bank.Has(at, 1) && bank.Byte(at) != 20) ++at;
        if (!bank.Has(at, 1)) break;
        d.text = "slot " + std::to_string(b - 10) + " width " + std::to_string(at - a - 1);
        d.length = at + 1 - a;
        d.next.push_back(a + d.length);
        return d;
      }
      d.text = "end (" + std::to_string(b) + ")";
      return d;
  }
  d.text = "?? truncated command " + std::to_string(b);
  d.next.clear();
  return d;
}

Decoded DecodeHelp(const Bank& bank, int a, const RamMap& ram) {
  const int b = bank.Byte(a);
  if (b >= 32 || b == 13) {
    Decoded d;
    std::string raw;
    d.length = 0;
    while (bank.Has(a + d.length, 1) && bank.Byte(a + d.length) >= 32) raw += static_cast<char>(bank.Byte(a + d.length++));
    if (d.length == 0) {
      d.length = 1;
      d.text = "line break";
    } else {
      d.text = "\"" + Cp1252ToUtf8(raw) + "\"";
    }
    d.next.push_back(a + d.length);
    return d;
  }
  if (b >= 1 && b <= 5) return DecodeScript(bank, a, ram);
  Decoded d;
  d.text = "end (" + std::to_string(b) + ")";
  return d;
}

std::string Walk(const Bank& bank, int entry, const RamMap& ram, Decoder decode) {
  std::map<int, Decoded> seen;
  std::vector<int> work = {entry};
  while (!work.empty() && seen.size() < 20000) {
    const int a = work.back();
    work.pop_back();
    if (seen.count(a)) continue;
    if (!bank.Has(a, 1)) {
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
  std::string text;
  int a = start, ret = -1, breaks = 0;
  for (int steps = 0; steps < 100000 && bank.Has(a, 1); ++steps) {
    const int b = bank.Byte(a);
    if (b >= 32) {
      if (b != '_') text += static_cast<char>(b);
      breaks = b == '_' ? breaks : 0;
      ++a;
    } else if (b == 13) {
      if (++breaks < 3) text += "\n";
      ++a;
    } else if (b == 1 && bank.Has(a, 3)) {
      a = bank.Word(a + 1);
    } else if ((b == 2 || b == 3) && bank.Has(a, b == 3 ? 9 : 7)) {
      if (b == 3) ret = bank.Word(a + 1), a += 2;
      a = bank.Word(a + 5);  // selector 0: the first target
    } else if (b == 4) {
      if (ret < 0) break;
      a = ret;
    } else if (b == 5 && bank.Has(a, 5)) {
      ret = bank.Word(a + 1);
      a = bank.Word(a + 3);
    } else {
      break;
    }
  }
  return Cp1252ToUtf8(text);
}

}  // namespace

std::string ListPage(const RomImages& rom, int page, const RamMap& ram) {
  if (page < kFirstPage || page > kLastPage || rom.romA.size() < static_cast<size_t>(kRomASize))
    return "no page " + std::to_string(page) + "\n";
  const Bank bank{rom.romA, PageBank(page) * kBankSize};
  const int entry = bank.Word(kBankStart + 2 * PageTableIndex(page));
  return "page " + std::to_string(page) + ", bank " + std::to_string(PageBank(page)) + ", table entry " +
         std::to_string(PageTableIndex(page)) + " -> " + Hex4(entry) + "\n" + Walk(bank, entry, ram, DecodeScript);
}

std::string ListHelp(const RomImages& rom, int page, int help, const RamMap& ram) {
  if (page < kFirstPage || page > kLastPage || help < 0 || help > 255 ||
      rom.romB.size() < static_cast<size_t>(kRomBSize))
    return "no help " + std::to_string(page) + " " + std::to_string(help) + "\n";
  const Bank bank{rom.romB, HelpBank(page) * kBankSize};
  const int table = bank.Word(kBankStart + 2 * HelpTableEntry(page));
  if (!bank.Has(table + 2 * help, 2)) return "help table outside the bank\n";
  const int stream = bank.Word(table + 2 * help);
  if (!bank.Has(stream, 1)) return "help stream outside the bank\n";
  return "page " + std::to_string(page) + " help " + std::to_string(help) + ", bank " +
         std::to_string(HelpBank(page)) + ", table " + Hex4(table) + " -> " + Hex4(stream) + "\n" +
         Walk(bank, stream, ram, DecodeHelp) + "--- text with every selector 0:\n" + HelpPreview(bank, stream) + "\n";
}

}  // namespace di1::romasm
